#pragma once

#include <QCoreApplication>

namespace cli {

// The translation context of every text of ombrel-key that a person reads:
// OmbrelKey::tr("no key found: plug in a key").
class OmbrelKey {
    Q_DECLARE_TR_FUNCTIONS(OmbrelKey)
};

}  // namespace cli
