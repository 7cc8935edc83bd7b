#include "ExportTarget.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace certs {
namespace {

constexpr int kMaxLinks = 40;  // as many as the kernel follows

// Whether the kernel would follow the link at `path` (whose lstat is `link`) for this
// user: protected_symlinks refuses a link in a sticky, world-writable folder unless the
// user or the folder's owner owns it. 0 to follow, EACCES to refuse, or the errno of
// a folder that cannot be looked at.
int followAllowed(const std::string& path, const struct stat& link) {
    if (link.st_uid == ::geteuid()) return 0;
    struct stat folder {};
    if (::stat(folderOf(path).c_str(), &folder) != 0) return errno != 0 ? errno : EACCES;
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & shared) != shared) return 0;
    return folder.st_uid == link.st_uid ? 0 : EACCES;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

ExportTarget exportTargetOf(const std::string& given) {
    ExportTarget target;
    std::string path = given;
    bool throughLink = false;
    for (int i = 0; i <= kMaxLinks; ++i) {
        struct stat info {};
        const bool present = ::lstat(path.c_str(), &info) == 0;
        if (!present || !S_ISLNK(info.st_mode)) {
            // A name that cannot be looked at is left to the write, which reports why.
            target.kind = ExportTarget::Kind::Ready;
            target.path = path;
            target.replaces = present || throughLink;
            return target;
        }
        if (i == kMaxLinks) break;
        if (const int refused = followAllowed(path, info); refused != 0) {
            if (refused == EACCES) {
                target.kind = ExportTarget::Kind::RefusedLink;
                target.link = path;
            } else {
                target.error = refused;
            }
            return target;
        }
        std::string next(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(path.c_str(), &next[0], next.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= next.size()) {
            target.error = n < 0 ? (errno != 0 ? errno : EIO) : n == 0 ? ENOENT : ENAMETOOLONG;
            return target;
        }
        next.resize(static_cast<std::size_t>(n));
        // A relative link is read from the folder that holds it.
        const std::string::size_type slash = path.rfind('/');
        path = next.front() == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
        throughLink = true;
    }
    target.error = ELOOP;
    return target;
}

}  // namespace certs
