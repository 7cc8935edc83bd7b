#pragma once
// A small test runner for the Windows build, where Qt Test is not at hand: named cases,
// checks that report the file and line of a failure and go on with the next case, and a
// closing line "N passed, N failed" counting the cases.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace wintest {

struct Case {
    std::string name;
    std::function<void()> run;
};

inline std::vector<Case>& cases() {
    static std::vector<Case> all;
    return all;
}

inline int& failedChecks() {
    static int n = 0;
    return n;
}

struct Register {
    Register(const char* name, std::function<void()> run) { cases().push_back({name, std::move(run)}); }
};

inline void fail(const char* file, int line, const std::string& what) {
    ++failedChecks();
    std::printf("    check failed at %s:%d: %s\n", file, line, what.c_str());
}

// Runs every case, or those whose name contains `filter`; 0 when all passed.
inline int runAll(const char* filter) {
    int passed = 0;
    int failed = 0;
    for (const Case& c : cases()) {
        if (filter != nullptr && c.name.find(filter) == std::string::npos) continue;
        const int before = failedChecks();
        c.run();
        const bool ok = failedChecks() == before;
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", c.name.c_str());
        (ok ? passed : failed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

}  // namespace wintest

#define WINTEST_JOIN2(a, b) a##b
#define WINTEST_JOIN(a, b) WINTEST_JOIN2(a, b)
// TEST_CASE("name") { ... }
#define TEST_CASE(name)                                                                    \
    static void WINTEST_JOIN(testCase_, __LINE__)();                                       \
    static const wintest::Register WINTEST_JOIN(testRegister_, __LINE__)(name, &WINTEST_JOIN(testCase_, __LINE__)); \
    static void WINTEST_JOIN(testCase_, __LINE__)()

// A failed check ends nothing but is reported with the case it belongs to (`context`, text).
#define CHECK_THAT(condition, context)                                                     \
    do {                                                                                   \
        if (!(condition)) wintest::fail(__FILE__, __LINE__, std::string(#condition) + " [" + std::string(context) + "]"); \
    } while (0)
#define CHECK(condition) CHECK_THAT(condition, "")
