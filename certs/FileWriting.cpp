#include "FileWriting.h"

#include "ExportTarget.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kScratchPrefix[] = ".ombrel-";
constexpr int kScratchLetters = 6;
constexpr int kScratchTries = 100;

// A name for a scratch file that is not there yet, made in `folder` owner-only; the open
// descriptor, or -1 with errno set. Short, so a target name near the longest a folder
// allows still works.
int makeScratch(int folder, std::string& name) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < kScratchTries; ++attempt) {
        name = kScratchPrefix;
        for (int i = 0; i < kScratchLetters; ++i)
            name += letters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof letters) - 1)];
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

int errorOr(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

namespace certs {

int writeFileWhole(const QString& localPath, const std::function<bool(std::FILE*)>& write) {
    if (localPath.isEmpty()) return ENOENT;
    // A symbolic link is written through, where the kernel would follow it: the file it
    // names is the one replaced. A link it would not follow, at the end or on the way, is
    // refused as it would be. The folder the walk ends in stays open: the file is made and
    // renamed in it, so no link swapped in meanwhile leads the write elsewhere.
    int folderFd = -1;
    std::string target;
    const ExportTarget resolved = openExportTarget(QFile::encodeName(localPath).toStdString(), folderFd, target);
    if (resolved.kind == ExportTarget::Kind::RefusedLink) return EACCES;
    if (resolved.kind != ExportTarget::Kind::Ready) return resolved.error != 0 ? resolved.error : -1;
    struct FolderCloser {
        int fd;
        ~FolderCloser() { ::close(fd); }
    } closer{folderFd};
    // The target must be one the user may write: opening it for writing (without cutting
    // it) tells, with the errno the plain write would have given (EACCES, EISDIR, ...).
    // It is no link now; one put there meanwhile is not followed.
    struct stat existing {};
    const bool exists = ::fstatat(folderFd, target.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        const int probe = ::openat(folderFd, target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        if (probe < 0) return errorOr(-1);
        ::close(probe);
    }
    // The contents go to a new file beside the target, renamed over it only once they are
    // whole, so a failed write never leaves a cut file or loses the previous one.
    std::string temporary;
    const int fd = makeScratch(folderFd, temporary);
    if (fd < 0) return errorOr(-1);
    // The target keeps its mode; a new file gets the usual one (what is written here is public).
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        const int error = errorOr(-1);
        ::close(fd);
        ::unlinkat(folderFd, temporary.c_str(), 0);
        return error;
    }
    bool ok = write(file);
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && ::renameat(folderFd, temporary.c_str(), folderFd, target.c_str()) == 0;
    if (!ok) {
        ::unlinkat(folderFd, temporary.c_str(), 0);
        return -1;
    }
    return 0;
}

}  // namespace certs
