#include "ExportTarget.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace certs {
namespace {

constexpr int kMaxLinks = 40;  // as many as the kernel follows

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

int lastError() { return errno != 0 ? errno : EIO; }

// Whether the kernel would follow the link `link` found in the folder `folder` for this
// user: protected_symlinks refuses a link in a sticky, world-writable folder unless the
// user or the folder's owner owns it.
bool followAllowed(const struct stat& folder, const struct stat& link) {
    if (link.st_uid == ::geteuid()) return true;
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & shared) != shared) return true;
    return folder.st_uid == link.st_uid;
}

// The names of `path` between its slashes, in order; "." and ".." kept as names.
void prependNames(const std::string& path, std::deque<std::string>& names) {
    std::deque<std::string> parts;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        std::string::size_type slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    names.insert(names.begin(), parts.begin(), parts.end());
}

// `folder` as shown, with `name` after it: "" is the folder the walk began in.
std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Walks `given` one name at a time from the folder it starts in, each name opened in the
// folder before it without following it (O_PATH | O_NOFOLLOW): a link is judged on what
// was opened, then read from that same descriptor, so nothing met on the way can be swapped
// between the look and the step. `.` and `..` are taken as the kernel takes them: `..`
// after a link to a folder is the parent of the folder the link led to. Links are
// followed under the protected_symlinks rule, at most kMaxLinks of them. Ready leaves the
// folder that holds the file open in `folder`, and the file's name there in `name`.
ExportTarget walk(const std::string& given, Descriptor& folder, std::string& name) {
    ExportTarget target;
    const auto failed = [&target](int error) {
        target.kind = ExportTarget::Kind::Failed;
        target.error = error;
        return target;
    };
    if (given.empty()) return failed(ENOENT);
    // A name ending in a slash, or naming the top, is a folder: never a file to write.
    if (given.back() == '/') return failed(EISDIR);

    std::deque<std::string> names;
    prependNames(given, names);
    const bool absolute = given.front() == '/';
    folder = Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return failed(lastError());
    std::string shown = absolute ? "/" : "";
    int links = 0;
    bool finalLink = false;  // the name at the end was a link (perhaps to no file yet)

    while (!names.empty()) {
        const std::string next = names.front();
        names.pop_front();
        const bool last = names.empty();
        if (next == "." || next == "..") {
            if (last) return failed(EISDIR);
            if (next == "..") {
                Descriptor up(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!up.valid()) return failed(lastError());
                folder = std::move(up);
            }
            shown = joined(shown, next);
            continue;
        }
        const std::string here = joined(shown, next);
        Descriptor item(::openat(folder.get(), next.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!item.valid()) {
            const int error = lastError();
            // A new file: nothing is there yet.
            if (last && error == ENOENT) {
                target.kind = ExportTarget::Kind::Ready;
                target.path = here;
                target.replaces = finalLink;
                name = next;
                return target;
            }
            return failed(error);
        }
        struct stat info {};
        if (::fstat(item.get(), &info) != 0) return failed(lastError());
        if (S_ISLNK(info.st_mode)) {
            if (links == kMaxLinks) return failed(ELOOP);
            ++links;
            struct stat holder {};
            if (::fstat(folder.get(), &holder) != 0) return failed(lastError());
            if (!followAllowed(holder, info)) {
                target.kind = ExportTarget::Kind::RefusedLink;
                target.link = here;
                return target;
            }
            std::string to(static_cast<std::size_t>(PATH_MAX), '\0');
            const ssize_t n = ::readlinkat(item.get(), "", &to[0], to.size());
            if (n < 0) return failed(lastError());
            if (n == 0) return failed(ENOENT);
            if (static_cast<std::size_t>(n) >= to.size()) return failed(ENAMETOOLONG);
            to.resize(static_cast<std::size_t>(n));
            // A relative link is read from the folder that holds it.
            if (to.front() == '/') {
                folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!folder.valid()) return failed(lastError());
                shown = "/";
            }
            prependNames(to, names);
            // A link to "/" leaves no name: the top folder.
            if (names.empty()) return failed(EISDIR);
            if (last) finalLink = true;
            continue;
        }
        if (last) {
            target.kind = ExportTarget::Kind::Ready;
            target.path = here;
            target.replaces = true;
            name = next;
            return target;
        }
        if (!S_ISDIR(info.st_mode)) return failed(ENOTDIR);
        folder = std::move(item);
        shown = here;
    }
    return failed(EISDIR);
}

}  // namespace

std::string folderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

ExportTarget exportTargetOf(const std::string& given) {
    Descriptor folder;
    std::string name;
    return walk(given, folder, name);
}

ExportTarget openExportTarget(const std::string& given, int& folder, std::string& name) {
    Descriptor held;
    ExportTarget target = walk(given, held, name);
    folder = target.kind == ExportTarget::Kind::Ready ? held.release() : -1;
    return target;
}

}  // namespace certs
