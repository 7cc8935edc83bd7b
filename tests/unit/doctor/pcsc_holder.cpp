// A program the doctor should name: it has the PC/SC client library mapped, as every
// program talking to the smart-card service has. It prints "ready" and then waits until its
// standard input closes.
#include <winscard.h>

#include <cstdio>

int main() {
    // A call into the library, so that the linker keeps it.
    if (std::printf("ready %s\n", pcsc_stringify_error(SCARD_S_SUCCESS)) < 0 || std::fflush(stdout) != 0) return 1;
    while (std::getchar() != EOF) {
    }
    return 0;
}
