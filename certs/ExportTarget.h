#pragma once
#include <string>

// Where an export writes. A symbolic link is followed as the kernel follows one on open
// with fs.protected_symlinks set: not when it sits in a sticky folder that everyone may
// write to (such as /tmp), unless the link belongs to the user or to the folder's owner.
// Another user cannot then plant a link there that makes the export replace the user's
// own files. Chains of links are followed link by link, each under the same rule.
namespace certs {

struct ExportTarget {
    enum class Kind {
        Ready,        // `path` is the file to write
        RefusedLink,  // `link` is a link the rule does not follow; nothing may be written
        Failed,       // `error` says why (ELOOP for links that go round)
    };
    Kind kind = Kind::Failed;
    std::string path;   // the name given, or the file its links end at
    std::string link;   // RefusedLink: the link not followed
    int error = 0;
    // A file is at `path`, or the name given is a link (a link naming no file yet is
    // replaced all the same, so it is asked about like an existing file).
    bool replaces = false;
};

ExportTarget exportTargetOf(const std::string& path);

// The folder holding `path`'s last component: "." for a bare name, "/" at the top.
std::string folderOf(const std::string& path);

}  // namespace certs
