#pragma once
#include <QString>

#include <cstdio>
#include <functional>

namespace certs {

// Replaces the file at `localPath` (following symbolic links where the kernel would, see
// ExportTarget.h; keeping an existing file's mode) with what `write` puts into the open file, all or nothing: the contents go to a
// new file in the same folder that is renamed over the target only when `write` returned
// true and every write and the close succeeded. 0 written; -1 a failed write; the errno
// of a target that cannot be written or a new file that cannot be made (ENOENT for an
// empty path or a missing folder, EACCES for a link that is not followed, at the end of
// the path or on the way). Every file a person names is written here.
int writeFileWhole(const QString& localPath, const std::function<bool(std::FILE*)>& write);

}  // namespace certs
