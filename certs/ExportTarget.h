#pragma once
#include <string>

// Where an export writes. A symbolic link is followed as the kernel follows one on open
// with fs.protected_symlinks set: not when it sits in a sticky folder that everyone may
// write to (such as /tmp), unless the link belongs to the user or to the folder's owner.
// Another user cannot then plant a link there that makes the export replace the user's
// own files. Every link met is judged so, link by link: the one at the end of the name,
// those in chains, and links to folders on the way (shared/out -> ../victim/). The path is
// walked one name at a time, each opened in the folder before it without following it.
namespace certs {

struct ExportTarget {
    enum class Kind {
        Ready,        // `path` is the file to write
        RefusedLink,  // `link` is a link the rule does not follow; nothing may be written
        Failed,       // `error` says why (ELOOP for links that go round, ENOENT for a
                      // missing folder, EISDIR for a name that is a folder)
    };
    Kind kind = Kind::Failed;
    std::string path;   // the name given, or the file its links lead to (each link's text
                        // put in its place; ".." in it is the parent of the folder before)
    std::string link;   // RefusedLink: the link not followed
    int error = 0;
    // A file is at `path`, or the name given is a link (a link naming no file yet is
    // replaced all the same, so it is asked about like an existing file).
    bool replaces = false;
};

ExportTarget exportTargetOf(const std::string& path);

// The same walk, keeping for Ready the folder that holds the file open in `folder` (an
// O_PATH descriptor the caller closes; -1 otherwise) and the file's name there in `name`:
// a file written through them lands where the walk judged, whatever is swapped meanwhile.
ExportTarget openExportTarget(const std::string& path, int& folder, std::string& name);

// The folder holding `path`'s last component: "." for a bare name, "/" at the top.
std::string folderOf(const std::string& path);

}  // namespace certs
