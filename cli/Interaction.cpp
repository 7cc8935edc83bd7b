/*
 * Asks the person for secrets and confirmations and shows a turning wheel while something waits.
 * Prompts and the wheel go to standard error, which keeps standard output for results. Secrets
 * come from the terminal with the echo off, or from standard input when --stdin allows it. A
 * failure is reported here, and the caller just passes the status on.
 */
#include "Interaction.h"

#include <chrono>

namespace cli {
namespace {

constexpr auto kWheelStep = std::chrono::milliseconds(120);

// One line into `secret`; the terminal's echo is off meanwhile.
bool readQuietly(Console& console, const QString& prompt, SecretText& secret) {
    console.err(prompt);
    console.setEcho(false);
    const bool got = console.readLine(secret);
    // Runs whether or not a line was read; an early return before it would leave the terminal
    // without echo.
    console.setEcho(true);
    return got;
}

}  // namespace

int askSecret(const Context& context, const QString& what, SecretText& secret, Repeat repeat) {
    Console& console = context.console();
    const bool fromStdin = context.options().useStdin;
    if (console.inputIsTerminal()) {
        if (!readQuietly(console, what + QStringLiteral(": "), secret))
            return context.fail(kExitUsage, OmbrelKey::tr("no %1 given").arg(what));
        if (repeat == Repeat::OnTerminal && !fromStdin) {
            SecretText again;
            // A repeat that cannot be read counts as a different one.
            if (!readQuietly(console, OmbrelKey::tr("Repeat %1: ").arg(what), again) || !again.sameAs(secret))
                return context.fail(kExitUsage, OmbrelKey::tr("the two entries of the %1 differ; nothing was changed").arg(what));
        }
    } else if (fromStdin) {
        if (!console.readLine(secret))
            return context.fail(kExitUsage, OmbrelKey::tr("standard input ended before the %1").arg(what));
    } else {
        return context.fail(kExitUsage,
                            OmbrelKey::tr("the %1 is needed and standard input is not a terminal: give --stdin to read it from there")
                                .arg(what));
    }
    if (secret.tooLong()) return context.fail(kExitUsage, OmbrelKey::tr("the %1 is too long").arg(what));
    return kExitDone;
}

int confirm(const Context& context, const QString& question, const QString& action) {
    if (context.options().force) return kExitDone;
    Console& console = context.console();
    // With --stdin the input is set aside for secrets, so a confirmation then needs --force even
    // on a terminal.
    if (!console.inputIsTerminal() || context.options().useStdin)
        return context.fail(kExitUsage, OmbrelKey::tr("%1 needs a confirmation: run it on a terminal or give --force").arg(action));
    console.err(question + QStringLiteral(" [y/N] "));
    SecretText answer;
    // At the end of input the answer stays empty, which counts as no.
    console.readLine(answer);
    const QString text = answer.toQString().trimmed().toLower();
    if (text == QLatin1String("y") || text == QLatin1String("yes")) return kExitDone;
    return context.fail(kExitRefused, OmbrelKey::tr("cancelled; nothing was changed"));
}

Progress::Progress(const Context& context, const QString& text) : console_(context.console()), text_(text) {
    if (!console_.errorIsTerminal()) return;
    // Set before the thread starts, or its loop could end at once.
    running_ = true;
    thread_ = std::thread([this] {
        static const char wheel[] = {'|', '/', '-', '\\'};
        for (unsigned i = 0; running_; ++i) {
            console_.err(QStringLiteral("\r%1 %2").arg(QString(QLatin1Char(wheel[i % 4])), text_));
            std::this_thread::sleep_for(kWheelStep);
        }
    });
}

Progress::~Progress() {
    if (!thread_.joinable()) return;
    running_ = false;
    // Joined before the line is wiped, as the wheel could otherwise draw over it again.
    thread_.join();
    console_.err(QStringLiteral("\r\033[K"));
}

}  // namespace cli
