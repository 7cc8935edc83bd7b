#pragma once
#include "Context.h"

#include <QStringList>

namespace cli {

// Runs ombrel-key with `arguments` (the program name first, as in argv) and returns the
// exit status. Everything it says goes through services.console.
int run(const QStringList& arguments, const Services& services);

// The --help text.
QString helpText();

}  // namespace cli
