#pragma once
#include "Context.h"

#include <QJsonValue>
#include <QStringList>

// Every command of ombrel-key: each takes its positional arguments (after the command's
// own words) and returns the exit status, having reported any failure in one line.
namespace cli {

int listKeys(const Context& context, const QStringList& args);
int showInfo(const Context& context, const QStringList& args);
int showPivInfo(const Context& context, const QStringList& args);

int changePivPin(const Context& context, const QStringList& args);
int changePivPuk(const Context& context, const QStringList& args);
int unblockPivPin(const Context& context, const QStringList& args);
int changeManagementKey(const Context& context, const QStringList& args);
int setOtpSecret(const Context& context, const QStringList& args);

int exportCertificate(const Context& context, const QStringList& args);
int importCertificate(const Context& context, const QStringList& args);
int deleteCertificate(const Context& context, const QStringList& args);
int generateCertificate(const Context& context, const QStringList& args);
// piv generate: on the key (--algorithm), or with --on-computer generateCertificate.
int generateKey(const Context& context, const QStringList& args);
int requestCertificate(const Context& context, const QStringList& args);
int showSshKey(const Context& context, const QStringList& args);

int showFidoInfo(const Context& context, const QStringList& args);
int setFidoPin(const Context& context, const QStringList& args);
int changeFidoPin(const Context& context, const QStringList& args);
int resetFido(const Context& context, const QStringList& args);
int listPasskeys(const Context& context, const QStringList& args);
int deletePasskey(const Context& context, const QStringList& args);
int showFidoConfig(const Context& context, const QStringList& args);
int setFidoMinPinLength(const Context& context, const QStringList& args);
int forceFidoPinChange(const Context& context, const QStringList& args);
int setFidoAlwaysUv(const Context& context, const QStringList& args);

int runDoctor(const Context& context, const QStringList& args);
int checkHealth(const Context& context, const QStringList& args);

// Writes a JSON document to standard output.
void printJson(const Context& context, const QJsonValue& value);

}  // namespace cli
