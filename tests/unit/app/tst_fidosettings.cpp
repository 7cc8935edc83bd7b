// The FIDO2 settings page's calls leave no copy of the PIN they are handed in the process's
// memory, as the bridge's calls do not: the text is wiped before its memory is given back.
#include "FidoSettings.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr std::uint8_t kMask = 0x5A;

// Whether the UTF-16 text of `latin1` lies anywhere in this process's writable memory, read
// through /proc/self/mem (which reads memory already given back without touching it as the
// program). The text sought is kept masked, so that the search finds no copy of its own.
bool inMemory(const char* latin1) {
    QByteArray masked;
    for (const char* c = latin1; *c != '\0'; ++c) {
        masked.append(static_cast<char>(static_cast<std::uint8_t>(*c) ^ kMask));
        masked.append(static_cast<char>(kMask));
    }
    const std::size_t length = static_cast<std::size_t>(masked.size());
    constexpr std::size_t kChunk = 1 << 20;
    // The reading buffer has pages of its own, left out of the search.
    void* mapped = mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return true;
    auto* buffer = static_cast<std::uint8_t*>(mapped);
    const auto bufferStart = reinterpret_cast<std::uintptr_t>(buffer);
    const int memory = open("/proc/self/mem", O_RDONLY);
    FILE* maps = std::fopen("/proc/self/maps", "r");
    bool found = memory < 0 || maps == nullptr;
    char line[512];
    while (!found && maps != nullptr && std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long start = 0;
        unsigned long end = 0;
        char permissions[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &start, &end, permissions) != 3) continue;
        // (a reservation of a gigabyte or more holds no heap of this test)
        if (permissions[0] != 'r' || permissions[1] != 'w' || start == bufferStart || end - start >= (1ul << 30)) continue;
        for (unsigned long at = start; at < end && !found;) {
            const std::size_t wanted = std::min<std::size_t>(kChunk, end - at);
            const ssize_t got = pread(memory, buffer, wanted, static_cast<off_t>(at));
            if (got <= 0) break;
            const auto size = static_cast<std::size_t>(got);
            for (std::size_t i = 0; i + length <= size && !found; ++i) {
                std::size_t j = 0;
                while (j < length && static_cast<std::uint8_t>(buffer[i + j] ^ kMask) == static_cast<std::uint8_t>(masked[int(j)]))
                    ++j;
                found = j == length;
            }
            // the next read overlaps this one by the text's length, less one
            at += size > length ? size - length + 1 : size;
        }
    }
    if (maps != nullptr) std::fclose(maps);
    if (memory >= 0) close(memory);
    std::memset(buffer, 0, kChunk);
    munmap(mapped, kChunk);
    return found;
}

}  // namespace

class TestFidoSettings : public QObject {
    Q_OBJECT

private slots:
    void pinWiped_data() {
        QTest::addColumn<QByteArray>("pin");
        QTest::addColumn<std::function<void(FidoSettings&, QString)>>("call");
        QTest::newRow("raise the minimum length") << QByteArray("73915284")
            << std::function<void(FidoSettings&, QString)>([](FidoSettings& s, QString pin) { s.raiseMinPinLength(6, std::move(pin)); });
        QTest::newRow("force a PIN change") << QByteArray("61849372")
            << std::function<void(FidoSettings&, QString)>([](FidoSettings& s, QString pin) { s.forcePinChange(std::move(pin)); });
        QTest::newRow("always require the PIN") << QByteArray("58203719")
            << std::function<void(FidoSettings&, QString)>([](FidoSettings& s, QString pin) { s.setAlwaysUv(true, std::move(pin)); });
        QTest::newRow("count the characters") << QByteArray("92736150")
            << std::function<void(FidoSettings&, QString)>([](FidoSettings& s, QString pin) { s.pinCharacters(std::move(pin)); });
    }

    void pinWiped() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's allocator keeps memory given back in terabytes of reserved space");
#endif
        QFETCH(QByteArray, pin);
        QFETCH(std::function<void(FidoSettings&, QString)>, call);
        FidoSettings settings([] { return nullptr; });
        QString typed = QString::fromLatin1(pin);   // the only copy in UTF-16, as QML hands it over
        QVERIFY(inMemory(pin.constData()));
        call(settings, std::move(typed));
        QVERIFY2(!inMemory(pin.constData()), "the PIN is still in memory");
    }
};

Q_DECLARE_METATYPE(std::function<void(FidoSettings&, QString)>)

QTEST_GUILESS_MAIN(TestFidoSettings)
#include "tst_fidosettings.moc"
