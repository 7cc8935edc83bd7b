// The manager's card work through the real pcscd, driven through its bridge (QmlCppBridge
// on SystemPcsc, behind a counting PcscApi): time and exchanges of the identity reads, of
// opening the certificate page, of counting the key's certificates with and without a
// retired one, of opening the retired keys page, of an import, of a generation on the
// computer, of key pairs made on the card (RSA-2048, P-256, P-384) and of certificate
// requests signed by them, each against a baseline taken in the same run, and every card
// operation's number of exchanges against the number its command sequence needs.
//
//   ombrel_bench_card prepare STATE_FILE   puts 2 KB certificates in the four slots and in
//                                          retired slot 82 of a key's state file (before
//                                          pcscd starts on it)
//   ombrel_bench_card run [--runs N]       measures on the one key pcscd serves
#include "BenchCertificates.h"
#include "BenchReport.h"
#include "BridgeDriver.h"
#include "BuildSettings.h"
#include "DebugChannel.h"
#include "KeyAlgorithm.h"
#include "KeyState.h"
#include "PivSlots.h"
#include "RequiredApdus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace bench;

namespace {

// The four slots are the first rows of the slot table; the prepared key's retired
// certificate is in the first retired slot.
constexpr std::size_t kFourSlots = piv::kMainSlotCount;
constexpr int kRetiredSlot = piv::kFirstRetiredSlot;
constexpr int kFourCertificates = static_cast<int>(kFourSlots);
constexpr int kImportSlot = 0x9C;
constexpr int kGenerateSlot = 0x9D;
constexpr int kDeleteSlot = 0x9E;
constexpr int kDefaultRuns = 10;
// Card work takes milliseconds, so a few more samples steady its median; key generation
// takes a random time (the search for primes), so it gets more too.
constexpr int kCardWorkRunFactor = 5;
constexpr int kGenerationRunFactor = 3;
constexpr int kExitFailed = 1;
constexpr int kExitExtraExchanges = 3;
const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const QString kOtpSecret = QStringLiteral("00112233445566778899aabbccddeeff");
constexpr piv::KeyAlgorithm kCardAlgorithms[] = {piv::KeyAlgorithm::Rsa2048, piv::KeyAlgorithm::EccP256,
                                                 piv::KeyAlgorithm::EccP384};
const QVariantMap kRequestSubject = {{QStringLiteral("commonName"), QStringLiteral("Ombrel Bench")}};

// "RSA-2048", "P-256", "P-384".
std::string algorithmLabel(piv::KeyAlgorithm algorithm) {
    switch (algorithm) {
    case piv::KeyAlgorithm::Rsa2048: return "RSA-2048";
    case piv::KeyAlgorithm::EccP256: return "P-256";
    case piv::KeyAlgorithm::EccP384: return "P-384";
    }
    return {};
}

// openssl genpkey making a key of the same kind, written nowhere.
QStringList genpkeyArguments(piv::KeyAlgorithm algorithm) {
    const QStringList kind = algorithm == piv::KeyAlgorithm::Rsa2048
                                 ? QStringList{"-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048"}
                                 : QStringList{"-algorithm", "EC", "-pkeyopt",
                                               QString::fromStdString("ec_paramgen_curve:" + algorithmLabel(algorithm))};
    return QStringList{"genpkey"} + kind + QStringList{"-out", "/dev/null"};
}

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "ombrel_bench_card: " << why << "\n";
    std::exit(kExitFailed);
}

double genpkeyMs(piv::KeyAlgorithm algorithm = piv::KeyAlgorithm::Rsa2048) {
    QProcess openssl;
    QElapsedTimer t;
    t.start();
    openssl.start(QStringLiteral("openssl"), genpkeyArguments(algorithm));
    if (!openssl.waitForFinished(-1) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        fail("openssl genpkey failed (is the openssl command installed?)");
    return elapsedMs(t.nsecsElapsed());
}

// Repeated timings of one kind of card work and of its baseline.
struct Timed {
    std::string name;
    std::string baselineName;
    std::vector<double> ms;
    std::vector<double> baselineMs;
    int apdus = 0;

    void add(const Cost& cost, double baseline) {
        ms.push_back(cost.ms);
        baselineMs.push_back(baseline);
        apdus = std::max(apdus, cost.calls.transmits);
    }
};

// One line of the exchange table.
struct ExchangeRow {
    std::string operation;
    int required = 0;
    PcscCounts calls;
};

std::string verdict(int sent, int required) {
    if (sent == required) return "as required";
    if (sent > required) return "EXTRA +" + std::to_string(sent - required);
    return "fewer than worked out (check)";
}

class CardBench {
public:
    explicit CardBench(int runs) : runs_(runs), b_(driver_.bridge()) {}

    int run() {
        if (!driver_.findKey()) fail("pcscd does not serve exactly one key");
        readSlotSizes();
        timeIdentity();
        timeCertificatePage();
        timeRetiredSlots();
        deleteRetiredCertificate();
        timeCount(count_, 0);
        timeImport();
        timeGeneration();
        for (std::size_t i = 0; i < std::size(kCardAlgorithms); ++i) {
            timeOnCardGeneration(kCardAlgorithms[i], onCard_[i]);
            timeRequest(kCardAlgorithms[i], request_[i]);
        }
        countTheOtherOperations();
        return report();
    }

private:
    // Runs `op`, which must succeed, and gives its cost (and the bare exchanges' time).
    Cost measure(const std::string& name, const std::function<bool()>& op, double* bareMs = nullptr,
                 bool bareFirst = false) {
        bool ok = false;
        const Cost cost = driver_.measure(op, &ok, bareMs, bareFirst);
        if (!ok) fail(name + " failed");
        return cost;
    }

    bool identity() {
        return b_.fetchTokenSerialNumberString().size() == 8 && !b_.fetchTokenVersionString().isEmpty() &&
               !b_.fetchTokenDeviceName().isEmpty();
    }

    bool certificatePage() {
        bool ok = true;
        for (std::size_t i = 0; i < kFourSlots; ++i) ok = b_.checkAndLoadCert(piv::kSlots[i].keyRef) == 0 && ok;
        return ok;
    }

    // The PIV page's count: the four slots and the retired slots the Key History names.
    bool certificateCount(int retiredOnCard) { return b_.getNumPivCertsOnToken() == kFourCertificates + retiredOnCard; }

    // As the retired keys page opens: the list from the Key History, each slot listed read
    // once into the cache, whose certificate its line then shows.
    bool retiredKeysPage() {
        const QVariantMap retired = b_.pivSlots()->readRetired();
        const QVariantList listed = retired.value(QStringLiteral("withCertificate")).toList();
        if (!retired.value(QStringLiteral("read")).toBool() || listed != QVariantList{kRetiredSlot}) return false;
        return b_.isCertValid(kRetiredSlot);
    }

    void loadImportFile() {
        if (b_.loadX509CertFile(driver_.writeCertificateFile(kBenchCertificateSize), kImportSlot) != 0)
            fail("cannot load the certificate to import");
    }

    // The slots' certificates as the key holds them before anything is written.
    void readSlotSizes() {
        if (!certificatePage()) fail("the key's slots cannot be read: was its state prepared?");
        for (std::size_t i = 0; i < kFourSlots; ++i) {
            slotSize_[i] = driver_.cachedCertificateSize(piv::kSlots[i].keyRef);
            if (slotSize_[i] == 0) fail("a slot holds no certificate: was the key's state prepared?");
        }
        if (b_.checkAndLoadCert(kRetiredSlot) == 0) retiredSize_ = driver_.cachedCertificateSize(kRetiredSlot);
        if (retiredSize_ == 0) fail("retired slot 82 holds no certificate: was the key's state prepared?");
    }

    // Bare and manager take turns going first: the bare steps of an odd run are those of
    // the run before, so each kind of work is timed in a loop of its own.
    void timeIdentity() {
        for (int i = 0; i < kCardWorkRunFactor * runs_; ++i) {
            double bare = 0;
            const Cost c = measure("identity reads", [this] { return identity(); }, &bare, i % 2 == 1);
            identity_.add(c, bare);
            if (i == 0)
                rows_.push_back({"identity reads (serial + version + model)",
                                 required::kSerialNumber + required::kVersion + required::kModel, c.calls});
        }
    }

    void timeCertificatePage() {
        int pageRequired = 0;
        for (std::size_t size : slotSize_) pageRequired += required::certificateRead(size);
        for (int i = 0; i < kCardWorkRunFactor * runs_; ++i) {
            double bare = 0;
            const Cost c = measure("certificate page", [this] { return certificatePage(); }, &bare, i % 2 == 1);
            page_.add(c, bare);
            if (i == 0)
                rows_.push_back({"certificate page: checkAndLoadCert of 4 slots of " + std::to_string(slotSize_[0]) + " B",
                                 pageRequired, c.calls});
        }
    }

    // Counting the certificates of a key whose Key History names `retiredOnCard` retired slots.
    void timeCount(Timed& timed, int retiredOnCard) {
        for (int i = 0; i < kCardWorkRunFactor * runs_; ++i) {
            double bare = 0;
            const Cost c = measure(timed.name, [this, retiredOnCard] { return certificateCount(retiredOnCard); }, &bare,
                                   i % 2 == 1);
            timed.add(c, bare);
            if (i == 0)
                rows_.push_back({retiredOnCard == 0
                                     ? "certificate count, no retired certificate (the four slots, the Key History)"
                                     : "certificate count, a retired certificate (the four slots, the Key History, slot 82)",
                                 required::certificateCount(retiredOnCard), c.calls});
        }
    }

    // With the prepared certificate in slot 82: the count, and the retired keys page.
    void timeRetiredSlots() {
        timeCount(retiredCount_, 1);
        for (int i = 0; i < kCardWorkRunFactor * runs_; ++i) {
            double bare = 0;
            const Cost c = measure("retired keys page", [this] { return retiredKeysPage(); }, &bare, i % 2 == 1);
            retiredPage_.add(c, bare);
            if (i == 0)
                rows_.push_back({"retired keys page: readRetired, slot 82 read once into the cache (" +
                                     std::to_string(retiredSize_) + " B)",
                                 required::retiredKeysPage(1, retiredSize_), c.calls});
        }
    }

    // Empties slot 82, the Key History kept: the key then holds no retired certificate.
    void deleteRetiredCertificate() {
        rows_.push_back({"certificate delete, slot 82 (the Key History kept)", required::kFirstRetiredCertificateDelete,
                         measure("retired certificate delete",
                                 [this] { return b_.deletePivCert(kDefaultKey, kRetiredSlot) == 0; })
                             .calls});
        const QVariantMap retired = b_.pivSlots()->readRetired();
        if (!retired.value(QStringLiteral("withCertificate")).toList().isEmpty() ||
            retired.value(QStringLiteral("nextFree")).toInt() != kRetiredSlot)
            fail("the Key History still names a retired certificate after the delete");
    }

    void timeImport() {
        loadImportFile();
        const std::size_t size = driver_.cachedCertificateSize(kImportSlot);
        for (int i = 0; i < kCardWorkRunFactor * runs_; ++i) {
            double bare = 0;
            const Cost c = measure(
                "import", [this] { return b_.authenticateAndImportX509Cert(kDefaultKey, kImportSlot) == 0; }, &bare,
                i % 2 == 1);
            import_.add(c, bare);
            if (i == 0)
                rows_.push_back({"import of a " + std::to_string(size) + " B certificate", required::certificateImport(size),
                                 c.calls});
        }
    }

    void timeGeneration() {
        const int runs = kGenerationRunFactor * runs_;
        for (int i = 0; i < runs; ++i) {
            // Alternate which goes first, so neither always finds a quieter machine.
            double baseline = i % 2 == 1 ? genpkeyMs() : 0;
            const Cost c =
                measure("generation", [this] { return b_.generatePivCert(kDefaultKey, kGenerateSlot) == 0; });
            if (i % 2 == 0) baseline = genpkeyMs();
            generation_.add(c, baseline);
            // The generated certificate's size varies by a byte or so: each run has its own need.
            const std::size_t size = driver_.cachedCertificateSize(kGenerateSlot);
            const int needed = required::generation(size);
            if (i == 0 || c.calls.transmits != needed)
                rows_.push_back({"generation (certificate of " + std::to_string(size) + " B, then the key)", needed, c.calls});
            std::cerr << "  generation run " << i + 1 << "/" << runs << ": " << fixed(c.ms, 0) << " ms, openssl "
                      << fixed(baseline, 0) << " ms\n";
        }
    }

    // A key pair made on the card in the slot, with its certificate signed there.
    bool generateOnCard(piv::KeyAlgorithm algorithm) {
        return driver_.awaitCardWork(&CardWork::pivKeyGenerated, [this, algorithm] {
                   return b_.generatePivKeyAsync(kDefaultKey, kDefaultPin, kGenerateSlot, piv::algorithmId(algorithm));
               }) == 0;
    }

    bool requestForSlotKey() {
        return driver_.awaitCardWork(&CardWork::certificateRequestMade, [this] {
                   return b_.makeCertificateRequestAsync(kDefaultPin, kGenerateSlot, kRequestSubject);
               }) == 0;
    }

    // Against openssl genpkey making a key of the same kind: what the card costs beyond
    // the key itself is its exchanges and the certificate it signs.
    void timeOnCardGeneration(piv::KeyAlgorithm algorithm, Timed& timed) {
        const std::string label = algorithmLabel(algorithm);
        const int runs = kGenerationRunFactor * runs_;
        for (int i = 0; i < runs; ++i) {
            double baseline = i % 2 == 1 ? genpkeyMs(algorithm) : 0;
            const Cost c = measure("on-card generation " + label, [this, algorithm] { return generateOnCard(algorithm); });
            if (i % 2 == 0) baseline = genpkeyMs(algorithm);
            timed.add(c, baseline);
            // The certificate's size varies by a byte or so (the serial, an ECDSA signature).
            const std::size_t size = driver_.cachedCertificateSize(kGenerateSlot);
            const int needed = required::onCardGeneration(algorithm, size);
            if (i == 0 || c.calls.transmits != needed)
                rows_.push_back({"on-card generation, " + label + " (certificate of " + std::to_string(size) +
                                     " B signed on the card)",
                                 needed, c.calls});
            std::cerr << "  on-card " << label << " run " << i + 1 << "/" << runs << ": " << fixed(c.ms, 0)
                      << " ms, openssl " << fixed(baseline, 0) << " ms\n";
        }
    }

    // For the key just made on the card: the request built here, signed there.
    void timeRequest(piv::KeyAlgorithm algorithm, Timed& timed) {
        const std::string label = algorithmLabel(algorithm);
        const std::size_t size = driver_.cachedCertificateSize(kGenerateSlot);
        for (int i = 0; i < kCardWorkRunFactor * runs_; ++i) {
            double bare = 0;
            const Cost c = measure("certificate request " + label, [this] { return requestForSlotKey(); }, &bare,
                                   i % 2 == 1);
            timed.add(c, bare);
            const int needed = required::certificateRequest(algorithm, size);
            if (i == 0 || c.calls.transmits != needed)
                rows_.push_back({"certificate request, " + label + " key (slot certificate of " + std::to_string(size) +
                                     " B)",
                                 needed, c.calls});
        }
    }

    void countTheOtherOperations() {
        const auto once = [this](const std::string& name, int needed, const std::function<bool()>& op) {
            rows_.push_back({name, needed, measure(name, op).calls});
        };
        QmlCppBridge& b = b_;
        once("serial number", required::kSerialNumber, [&b] { return b.fetchTokenSerialNumberString().size() == 8; });
        once("version", required::kVersion, [&b] { return !b.fetchTokenVersionString().isEmpty(); });
        once("model", required::kModel, [&b] { return !b.fetchTokenDeviceName().isEmpty(); });
        once("PIN tries left", required::kPinTries, [&b] { return b.getPivPinRetriesLeft() > 0; });
        once("PIN change", required::kPinChange, [&b] { return b.changePivPin(kDefaultPin, kDefaultPin) == 0; });
        once("PUK change", required::kPukChange, [&b] { return b.changePivPuk(kDefaultPuk, kDefaultPuk) == 0; });
        once("management-key change", required::kManagementKeyChange,
             [&b] { return b.changePivAdminKey(kDefaultKey, kDefaultKey) == 0; });
        once("OTP secret write", required::kOtpWrite, [&b] { return b.writeOtpKey(kOtpSecret) == 0; });
        once("checkAndLoadCert, one slot of " + std::to_string(slotSize_[0]) + " B",
             required::certificateRead(slotSize_[0]), [&b] { return b.checkAndLoadCert(piv::kSlots[0].keyRef) == 0; });
        once("certificate delete", required::kCertificateDelete,
             [&b] { return b.deletePivCert(kDefaultKey, kDeleteSlot) == 0; });
        once("key poll (checkFidoTokenCount)", required::kPoll, [&b] { return b.checkFidoTokenCount() == 1; });
    }

    int report() const {
        Table timing({"Card work through pcscd", "runs", "APDUs", "manager, ms (min / median / max)", "baseline",
                      "baseline, ms (min / median / max)", "ratio of medians", "ratio per run (min / median / max)"});
        std::vector<const Timed*> timed = {&identity_, &page_, &count_, &retiredCount_, &retiredPage_, &import_,
                                           &generation_};
        for (const Timed& t : onCard_) timed.push_back(&t);
        for (const Timed& t : request_) timed.push_back(&t);
        for (const Timed* t : timed) {
            const Summary manager = summarize(t->ms);
            const Summary baseline = summarize(t->baselineMs);
            timing.add({t->name, std::to_string(manager.count), std::to_string(t->apdus), spread(manager, 1),
                        t->baselineName, spread(baseline, 1),
                        baseline.median > 0 ? fixed(manager.median / baseline.median, 2) : "-",
                        spread(summarize(ratios(t->ms, t->baselineMs)), 2)});
        }
        std::cout << "\n" << timing.render()
                  << "(\"sent bare\": the recorded connect / transaction / transmit / disconnect calls replayed straight\n"
                     " to pcscd;"
                     " the replayed authentication fails, so the key stores nothing then; a replayed request\n"
                     " is signed again, its PIN and key being the same.)\n";

        Table exchanges({"Card operation", "APDUs required", "APDUs sent",
                         "pcscd calls (connect + transmit + disconnect + list + transaction)", "verdict"});
        int faults = 0;
        for (const auto& r : rows_) {
            const PcscCounts& c = r.calls;
            if (c.transmits > r.required) ++faults;
            exchanges.add({r.operation, std::to_string(r.required), std::to_string(c.transmits),
                           std::to_string(c.serviceCalls()) + " (" + std::to_string(c.connects) + " + " +
                               std::to_string(c.transmits) + " + " + std::to_string(c.disconnects) + " + " +
                               std::to_string(c.listings) + " + " + std::to_string(c.transactions) + ")",
                           verdict(c.transmits, r.required)});
        }
        std::cout << "\n" << exchanges.render()
                  << (faults == 0 ? std::string("No operation sends an exchange beyond its sequence.\n")
                                  : "FAULT: " + std::to_string(faults) +
                                        " operation(s) send more exchanges than their sequence needs.\n");
        std::cout.flush();
        return faults == 0 ? 0 : kExitExtraExchanges;
    }

    const int runs_;
    BridgeDriver driver_;
    QmlCppBridge& b_;
    std::size_t slotSize_[kFourSlots] = {};
    std::size_t retiredSize_ = 0;
    std::vector<ExchangeRow> rows_;
    Timed identity_{"identity reads (serial, version, model)", "same exchanges sent bare", {}, {}, 0};
    Timed page_{"certificate page (4 slots, 2 KB certificates)", "same exchanges sent bare", {}, {}, 0};
    Timed count_{"certificate count, no retired certificate", "same exchanges sent bare", {}, {}, 0};
    Timed retiredCount_{"certificate count, one retired certificate", "same exchanges sent bare", {}, {}, 0};
    Timed retiredPage_{"retired keys page (one retired 2 KB certificate)", "same exchanges sent bare", {}, {}, 0};
    Timed import_{"import of a 2 KB certificate", "same exchanges sent bare", {}, {}, 0};
    Timed generation_{"generation (RSA-2048 key and certificate)", "openssl genpkey RSA-2048 alone", {}, {}, 0};
    Timed onCard_[3] = {
        {"on-card generation (RSA-2048 key, certificate signed on the card)", "openssl genpkey RSA-2048 alone", {}, {}, 0},
        {"on-card generation (P-256 key, certificate signed on the card)", "openssl genpkey P-256 alone", {}, {}, 0},
        {"on-card generation (P-384 key, certificate signed on the card)", "openssl genpkey P-384 alone", {}, {}, 0}};
    Timed request_[3] = {
        {"certificate request signed by the RSA-2048 key", "same exchanges sent bare", {}, {}, 0},
        {"certificate request signed by the P-256 key", "same exchanges sent bare", {}, {}, 0},
        {"certificate request signed by the P-384 key", "same exchanges sent bare", {}, {}, 0}};
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The figures are the output: the manager's own debug lines are left out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) std::cerr << message.toStdString() << "\n";
    });
    setDebugChannelSink([](const QString&) {});

    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("prepare")) {
        if (!putSlotCertificates(args[2], kBenchCertificateSize)) fail("cannot write " + args[2].toStdString());
        return 0;
    }
    if (args.size() >= 2 && args[1] == QStringLiteral("run")) {
        int runs = kDefaultRuns;
        if (args.size() == 4 && args[2] == QStringLiteral("--runs")) runs = args[3].toInt();
        if (runs <= 0 || (args.size() != 2 && args.size() != 4)) fail("usage: ombrel_bench_card run [--runs N]");
        return CardBench(runs).run();
    }
    fail("usage: ombrel_bench_card prepare STATE_FILE | run [--runs N]");
}
