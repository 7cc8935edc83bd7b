#include "FileWriting.h"

#include "ExportTarget.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kScratchName[] = ".ombrel-XXXXXX";
}  // namespace

namespace certs {

int writeFileWhole(const QString& localPath, const std::function<bool(std::FILE*)>& write) {
    if (localPath.isEmpty()) return ENOENT;
    // A symbolic link is written through, where the kernel would follow it: the file it
    // names is the one replaced. A link it would not follow is refused as it would be.
    const ExportTarget resolved = exportTargetOf(QFile::encodeName(localPath).toStdString());
    if (resolved.kind == ExportTarget::Kind::RefusedLink) return EACCES;
    if (resolved.kind != ExportTarget::Kind::Ready) return resolved.error != 0 ? resolved.error : -1;
    const std::string& target = resolved.path;
    // The target must be one the user may write: opening it for writing (without cutting
    // it) tells, with the errno the plain write would have given (EACCES, EISDIR, ...).
    // It is no link now; one put there meanwhile is not followed.
    struct stat existing {};
    const bool exists = ::lstat(target.c_str(), &existing) == 0;
    if (exists) {
        const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        if (probe < 0) return errno != 0 ? errno : -1;
        ::close(probe);
    }
    // The contents go to a new file beside the target, renamed over it only once they are
    // whole, so a failed write never leaves a cut file or loses the previous one. Its name
    // is short, so a target name near the longest a folder allows still works.
    const std::string folder = folderOf(target);
    std::string temporary = folder + (folder.back() == '/' ? "" : "/") + kScratchName;
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) return errno != 0 ? errno : -1;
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
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return error != 0 ? error : -1;
    }
    bool ok = write(file);
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return -1;
    }
    return 0;
}

}  // namespace certs
