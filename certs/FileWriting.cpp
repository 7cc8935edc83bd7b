#include "FileWriting.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kScratchName[] = ".ombrel-XXXXXX";
constexpr int kMaxLinks = 40;  // as the kernel follows at most

// `path` with every symbolic link of its last component followed (a link may name a file
// that does not exist yet); 0, or ELOOP when the links go round.
int resolveLinks(std::string path, std::string& resolved) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            resolved = path;
            return 0;
        }
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(path.c_str(), &link[0], link.size());
        if (n < 0) return errno != 0 ? errno : -1;
        link.resize(static_cast<std::size_t>(n));
        const std::string::size_type slash = path.rfind('/');
        path = link.front() == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    return ELOOP;
}

}  // namespace

namespace certs {

int writeFileWhole(const QString& localPath, const std::function<bool(std::FILE*)>& write) {
    if (localPath.isEmpty()) return ENOENT;
    // A symbolic link is written through: the file it names is the one replaced.
    std::string target;
    if (const int error = resolveLinks(QFile::encodeName(localPath).toStdString(), target); error != 0) return error;
    // The target must be one the user may write: opening it for writing (without cutting
    // it) tells, with the errno the plain write would have given (EACCES, EISDIR, ...).
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (probe < 0) return errno != 0 ? errno : -1;
        ::close(probe);
    }
    // The contents go to a new file beside the target, renamed over it only once they are
    // whole, so a failed write never leaves a cut file or loses the previous one. Its name
    // is short, so a target name near the longest a folder allows still works.
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash == 0 ? 1 : slash);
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
