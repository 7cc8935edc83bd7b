/* A test-only winscard.dll for Wine: Windows' PC/SC calls, as the Windows build makes them,
 * forwarded to the host's pcsc-lite (libpcsclite.so.1) and so to the real pcscd. Windows'
 * types are 32-bit where pcsc-lite's are the host's long, and the reader-state and
 * protocol-information layouts differ: each call converts both ways. Never shipped: it puts
 * pcsc-lite's behaviour behind Windows' API, not Windows' smart-card service.
 * Built by scripts/test-windows with winegcc (a Winelib DLL). */
#include <windef.h>
#include <winbase.h>
#include <winscard.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* pcsc-lite's own types on this host (its headers cannot sit beside Windows'). */
typedef long pcsc_long;
typedef unsigned long pcsc_dword;
typedef long pcsc_context;
typedef long pcsc_handle;
/* Two host longs, 16 bytes on a 64-bit host, where Windows' structure holds two DWORDs in 8.
   SCardTransmit therefore fills one of these instead of passing the caller's pointer through. */
typedef struct {
    pcsc_dword dwProtocol;
    pcsc_dword cbPciLength;
} pcsc_io_request;
#define PCSC_MAX_ATR_SIZE 33
/* The library reads and writes arrays of this structure directly, so field order and widths must
   match its own. The ATR field has 33 bytes here and 36 in Windows' structure. */
typedef struct {
    const char *szReader;
    void *pvUserData;
    pcsc_dword dwCurrentState;
    pcsc_dword dwEventState;
    pcsc_dword cbAtr;
    unsigned char rgbAtr[PCSC_MAX_ATR_SIZE];
} pcsc_reader_state;
#define PCSC_AUTOALLOCATE ((pcsc_dword)-1)
/* Widened to a 64-bit unsigned long this becomes 0x00000000FFFFFFFF, an ordinary length to
   pcsc-lite, so SCardListReadersA handles the request itself. */
#define WINDOWS_AUTOALLOCATE ((DWORD)-1)

/* Programs reach these three through the SCARD_PCI macros, which take their addresses. The length
   is that of Windows' structure; SCardTransmit puts the host's in its place. */
const SCARD_IO_REQUEST g_rgSCardT0Pci = {SCARD_PROTOCOL_T0, sizeof(SCARD_IO_REQUEST)};
const SCARD_IO_REQUEST g_rgSCardT1Pci = {SCARD_PROTOCOL_T1, sizeof(SCARD_IO_REQUEST)};
const SCARD_IO_REQUEST g_rgSCardRawPci = {SCARD_PROTOCOL_RAW, sizeof(SCARD_IO_REQUEST)};

/* The signatures use the host's widths: a DWORD passed by value is widened by the call, but a
   pointer to DWORD needs a local of the host's type. loadPcscLite must have succeeded before a
   pointer is used. */
static struct {
    pcsc_long (*establish)(pcsc_dword, const void *, const void *, pcsc_context *);
    pcsc_long (*release)(pcsc_context);
    pcsc_long (*isValid)(pcsc_context);
    pcsc_long (*listReaders)(pcsc_context, const char *, char *, pcsc_dword *);
    pcsc_long (*connect)(pcsc_context, const char *, pcsc_dword, pcsc_dword, pcsc_handle *, pcsc_dword *);
    pcsc_long (*disconnect)(pcsc_handle, pcsc_dword);
    pcsc_long (*begin)(pcsc_handle);
    pcsc_long (*end)(pcsc_handle, pcsc_dword);
    pcsc_long (*transmit)(pcsc_handle, const pcsc_io_request *, const unsigned char *, pcsc_dword,
                          pcsc_io_request *, unsigned char *, pcsc_dword *);
    pcsc_long (*statusChange)(pcsc_context, pcsc_dword, pcsc_reader_state *, pcsc_dword);
    pcsc_long (*cancel)(pcsc_context);
} pcsc;
static HANDLE startedEvent;

/* pcsc-lite's results are the same numbers as Windows' (0x8010xxxx), held in a long. */
static LONG result(pcsc_long rv) { return (LONG)(DWORD)(pcsc_dword)rv; }

/* Tried once: loaded is -1 before the first call, then 0 or 1 for the life of the process, so a
   failed load is not repeated. The library stays open, since the pointers in pcsc lead into it. */
static BOOL loadPcscLite(void) {
    static int loaded = -1;
    void *lib;
    if (loaded >= 0) return loaded;
    lib = dlopen("libpcsclite.so.1", RTLD_NOW);
    if (lib == NULL) {
        fprintf(stderr, "winscard forwarder: cannot load libpcsclite.so.1: %s\n", dlerror());
        return loaded = 0;
    }
/* dlsym gives a void pointer, which ISO C does not convert to a function pointer; storing through
   a void ** avoids the conversion. A name not found leaves NULL. */
#define SYMBOL(field, name) *(void **)&pcsc.field = dlsym(lib, name)
    SYMBOL(establish, "SCardEstablishContext");
    SYMBOL(release, "SCardReleaseContext");
    SYMBOL(isValid, "SCardIsValidContext");
    SYMBOL(listReaders, "SCardListReaders");
    SYMBOL(connect, "SCardConnect");
    SYMBOL(disconnect, "SCardDisconnect");
    SYMBOL(begin, "SCardBeginTransaction");
    SYMBOL(end, "SCardEndTransaction");
    SYMBOL(transmit, "SCardTransmit");
    SYMBOL(statusChange, "SCardGetStatusChange");
    SYMBOL(cancel, "SCardCancel");
#undef SYMBOL
    /* One absent function fails the whole load, so the wrappers need not test their own pointer. */
    loaded = pcsc.establish && pcsc.release && pcsc.isValid && pcsc.listReaders && pcsc.connect &&
             pcsc.disconnect && pcsc.begin && pcsc.end && pcsc.transmit && pcsc.statusChange && pcsc.cancel;
    return loaded;
}

LONG WINAPI SCardEstablishContext(DWORD scope, LPCVOID reserved1, LPCVOID reserved2, LPSCARDCONTEXT context) {
    pcsc_context c = 0;
    pcsc_long rv;
    if (context == NULL) return SCARD_E_INVALID_PARAMETER;
    if (!loadPcscLite()) return SCARD_E_NO_SERVICE;
    (void)reserved1, (void)reserved2;
    rv = pcsc.establish(scope, NULL, NULL, &c);
    *context = (SCARDCONTEXT)c;
    return result(rv);
}

LONG WINAPI SCardReleaseContext(SCARDCONTEXT context) {
    return loadPcscLite() ? result(pcsc.release((pcsc_context)context)) : SCARD_E_NO_SERVICE;
}

LONG WINAPI SCardIsValidContext(SCARDCONTEXT context) {
    return loadPcscLite() ? result(pcsc.isValid((pcsc_context)context)) : SCARD_E_NO_SERVICE;
}

/* The reader list is copied into memory of this side: SCardFreeMemory gives it back. */
LONG WINAPI SCardListReadersA(SCARDCONTEXT context, LPCSTR groups, LPSTR readers, LPDWORD length) {
    pcsc_dword needed = 0;
    pcsc_long rv;
    char *list;
    (void)groups;
    if (length == NULL) return SCARD_E_INVALID_PARAMETER;
    if (!loadPcscLite()) return SCARD_E_NO_SERVICE;
    /* Asks for the size first, closing NULs included. A reader added before the second call can
       make the list outgrow the buffer; the library's error then goes to the caller. */
    rv = pcsc.listReaders((pcsc_context)context, NULL, NULL, &needed);
    if (rv != 0) return result(rv);
    list = HeapAlloc(GetProcessHeap(), 0, needed);
    if (list == NULL) return SCARD_E_NO_MEMORY;
    rv = pcsc.listReaders((pcsc_context)context, NULL, list, &needed);
    if (rv != 0) {
        HeapFree(GetProcessHeap(), 0, list);
        return result(rv);
    }
    /* Here readers is really a char ** in disguise. The list now belongs to the caller, so this is
       the one path that does not free it. */
    if (*length == WINDOWS_AUTOALLOCATE) {
        if (readers == NULL) {
            HeapFree(GetProcessHeap(), 0, list);
            return SCARD_E_INVALID_PARAMETER;
        }
        *(char **)readers = list;
        *length = (DWORD)needed;
        return SCARD_S_SUCCESS;
    }
    /* Without a buffer the caller just learns the size, with success. In a buffer too small
       nothing is copied, and the size needed is still reported. result() cuts the widened error
       back to 32 bits. */
    if (readers != NULL && *length < needed) rv = (pcsc_long)(pcsc_dword)SCARD_E_INSUFFICIENT_BUFFER;
    else if (readers != NULL) memcpy(readers, list, needed);
    *length = (DWORD)needed;
    HeapFree(GetProcessHeap(), 0, list);
    return result(rv);
}

LONG WINAPI SCardFreeMemory(SCARDCONTEXT context, LPCVOID memory) {
    (void)context;
    if (memory != NULL) HeapFree(GetProcessHeap(), 0, (void *)memory);
    return SCARD_S_SUCCESS;
}

LONG WINAPI SCardConnectA(SCARDCONTEXT context, LPCSTR reader, DWORD shareMode, DWORD preferredProtocols,
                          LPSCARDHANDLE card, LPDWORD activeProtocol) {
    pcsc_handle h = 0;
    /* The host writes a full long here; given activeProtocol itself, a 64-bit host would run over
       the four bytes behind the caller's DWORD. */
    pcsc_dword protocol = 0;
    pcsc_long rv;
    if (card == NULL || activeProtocol == NULL) return SCARD_E_INVALID_PARAMETER;
    if (!loadPcscLite()) return SCARD_E_NO_SERVICE;
    rv = pcsc.connect((pcsc_context)context, reader, shareMode, preferredProtocols, &h, &protocol);
    *card = (SCARDHANDLE)h;
    *activeProtocol = (DWORD)protocol;
    return result(rv);
}

LONG WINAPI SCardDisconnect(SCARDHANDLE card, DWORD disposition) {
    return loadPcscLite() ? result(pcsc.disconnect((pcsc_handle)card, disposition)) : SCARD_E_NO_SERVICE;
}

LONG WINAPI SCardBeginTransaction(SCARDHANDLE card) {
    return loadPcscLite() ? result(pcsc.begin((pcsc_handle)card)) : SCARD_E_NO_SERVICE;
}

LONG WINAPI SCardEndTransaction(SCARDHANDLE card, DWORD disposition) {
    return loadPcscLite() ? result(pcsc.end((pcsc_handle)card, disposition)) : SCARD_E_NO_SERVICE;
}

LONG WINAPI SCardTransmit(SCARDHANDLE card, const SCARD_IO_REQUEST *sendPci, const BYTE *command, DWORD commandLength,
                          SCARD_IO_REQUEST *receivePci, BYTE *answer, LPDWORD answerLength) {
    pcsc_io_request send;
    pcsc_dword length;
    pcsc_long rv;
    if (sendPci == NULL || answerLength == NULL) return SCARD_E_INVALID_PARAMETER;
    if (!loadPcscLite()) return SCARD_E_NO_SERVICE;
    send.dwProtocol = sendPci->dwProtocol;
    send.cbPciLength = sizeof send;
    /* The room in answer on the way in, the bytes received on the way out. */
    length = *answerLength;
    (void)receivePci;
    rv = pcsc.transmit((pcsc_handle)card, &send, command, commandLength, NULL, answer, &length);
    *answerLength = (DWORD)length;
    return result(rv);
}

LONG WINAPI SCardGetStatusChangeA(SCARDCONTEXT context, DWORD timeout, LPSCARD_READERSTATEA states, DWORD count) {
    pcsc_reader_state *host;
    pcsc_long rv;
    DWORD i;
    if (!loadPcscLite()) return SCARD_E_NO_SERVICE;
    if (count > 0 && states == NULL) return SCARD_E_INVALID_PARAMETER;
    /* At least one entry, as calloc may return NULL for a size of zero, which would read as lack
       of memory. The zeros are what is copied back for fields the library does not fill. */
    host = calloc(count > 0 ? count : 1, sizeof *host);
    if (host == NULL) return SCARD_E_NO_MEMORY;
    for (i = 0; i < count; ++i) {
        host[i].szReader = states[i].szReader;
        host[i].pvUserData = states[i].pvUserData;
        host[i].dwCurrentState = states[i].dwCurrentState;
    }
    /* May block until a change, the timeout or an SCardCancel from another thread. INFINITE is
       0xFFFFFFFF on both sides, so widening keeps its meaning. */
    rv = pcsc.statusChange((pcsc_context)context, timeout, host, count);
    for (i = 0; i < count; ++i) {
        DWORD atr = (DWORD)host[i].cbAtr;
        if (atr > sizeof states[i].rgbAtr) atr = sizeof states[i].rgbAtr;
        states[i].dwEventState = (DWORD)host[i].dwEventState;
        states[i].cbAtr = atr;
        memcpy(states[i].rgbAtr, host[i].rgbAtr, atr);
    }
    free(host);
    return result(rv);
}

LONG WINAPI SCardCancel(SCARDCONTEXT context) {
    return loadPcscLite() ? result(pcsc.cancel((pcsc_context)context)) : SCARD_E_NO_SERVICE;
}

/* pcscd answers or it does not; the started event stands for "the service may be asked". */
HANDLE WINAPI SCardAccessStartedEvent(void) {
    /* Manual-reset and signalled from the start: a wait on it returns at once, for every waiter,
       and does not use the signal up. */
    if (startedEvent == NULL) startedEvent = CreateEventA(NULL, TRUE, TRUE, NULL);
    return startedEvent;
}

/* The one event is shared by all callers and kept, so there is nothing to give back. */
void WINAPI SCardReleaseStartedEvent(void) {}
