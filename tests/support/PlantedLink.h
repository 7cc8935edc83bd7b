#pragma once
// A symbolic link in a folder, with the folder and the link given to owners other than the
// user, as another user of the machine leaves one in a shared folder such as /tmp. Giving
// files away needs root (the tests run as root in CI).
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace plantedlink {

constexpr uid_t kFolderOwner = 1;
constexpr uid_t kOtherUser = 65534;

inline bool canPlant() { return ::geteuid() == 0; }

// Makes the folder `folder` (new) owned by kFolderOwner, sticky and writable by everyone
// when `shared` (else 0755), and in it the link `folder`/`name` to `target` owned by
// `linkOwner`. The link's path; empty when any step fails.
inline QString plant(const QString& folder, const QString& target, bool shared, uid_t linkOwner = kOtherUser,
                     const QString& name = QStringLiteral("cert.pem")) {
    const QByteArray folderPath = QFile::encodeName(folder);
    const QString link = folder + QLatin1Char('/') + name;
    const QByteArray linkPath = QFile::encodeName(link);
    const bool made = ::mkdir(folderPath.constData(), 0755) == 0 &&
                      ::chmod(folderPath.constData(), shared ? 01777 : 0755) == 0 &&
                      ::chown(folderPath.constData(), kFolderOwner, kFolderOwner) == 0 &&
                      QFile::link(target, link) && ::lchown(linkPath.constData(), linkOwner, linkOwner) == 0;
    return made ? link : QString();
}

}  // namespace plantedlink
