# The layers without Qt, built for Windows with mingw-w64 (cmake/mingw-w64.cmake), and their
# tests, which run under Wine (scripts/test-windows). Qt, libcbor and libfido2 for Windows
# are not at hand, so neither the window, the command line, FIDO2 nor the doctor is here.
#
# OMBREL_WINDOWS_OPENSSL: the prefix of an OpenSSL 3 built for mingw-w64 (include/, lib/).
set(OMBREL_WINDOWS_OPENSSL "" CACHE PATH "OpenSSL 3 for mingw-w64 (its install prefix)")
if(NOT EXISTS "${OMBREL_WINDOWS_OPENSSL}/lib/libcrypto.a")
  message(FATAL_ERROR "OMBREL_WINDOWS_OPENSSL must name an OpenSSL for mingw-w64 with lib/libcrypto.a")
endif()
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES
  IMPORTED_LOCATION "${OMBREL_WINDOWS_OPENSSL}/lib/libcrypto.a"
  INTERFACE_INCLUDE_DIRECTORIES "${OMBREL_WINDOWS_OPENSSL}/include"
  INTERFACE_LINK_LIBRARIES "ws2_32;crypt32;advapi32;user32")

set(OMBREL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Werror)
function(ombrel_warnings target)
  target_compile_options(${target} PRIVATE ${OMBREL_WARNINGS})
endfunction()
# Built with the wide character set chosen, as a Windows program of today is: the code names
# the ANSI calls, so this changes nothing (and proves it).
add_compile_definitions(UNICODE _UNICODE)
# Programs that run under Wine without any DLL of the compiler's beside them.
add_link_options(-static)

include(${PROJECT_SOURCE_DIR}/common/BuildSettings.cmake)
ombrel_check_build_settings()
ombrel_hex_bytes("${OMBREL_OTP_ACCESS_CODE}" OMBREL_OTP_ACCESS_CODE_BYTES)
configure_file(${PROJECT_SOURCE_DIR}/common/BuildSettings.h.in
  ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)

set(src ${PROJECT_SOURCE_DIR})
add_library(ombrel_common STATIC
  ${src}/common/Hex.cpp ${src}/common/SecureWipe.cpp ${src}/common/PlainDebugChannel.cpp)
target_include_directories(ombrel_common PUBLIC ${src}/common ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(ombrel_common PUBLIC OpenSSL::Crypto)

# PC/SC through Windows' winscard.dll; the smart-card service's started event in place of
# pcscd's socket directory.
add_library(ombrel_card STATIC
  ${src}/card/SystemPcsc.cpp ${src}/card/CardConnection.cpp ${src}/card/CardTransaction.cpp
  ${src}/card/GetResponse.cpp ${src}/card/ReaderNames.cpp ${src}/card/ReaderWatcher.cpp
  ${src}/card/WindowsServiceWait.cpp)
target_include_directories(ombrel_card PUBLIC ${src}/card)
target_link_libraries(ombrel_card PUBLIC ombrel_common winscard)

add_library(ombrel_piv STATIC ${src}/piv/PivApplet.cpp ${src}/piv/KeyAlgorithm.cpp)
target_include_directories(ombrel_piv PUBLIC ${src}/piv)
target_link_libraries(ombrel_piv PUBLIC ombrel_card ombrel_common OpenSSL::Crypto)

add_library(ombrel_otp STATIC ${src}/otp/OtpApplication.cpp)
target_include_directories(ombrel_otp PUBLIC ${src}/otp)
target_link_libraries(ombrel_otp PUBLIC ombrel_card ombrel_common)

# The simulated key's card side with its in-process PC/SC.
add_library(ombrel_sim STATIC
  ${src}/sim/Apdu.cpp
  ${src}/sim/piv/CommandChain.cpp ${src}/sim/piv/PendingResponse.cpp ${src}/sim/piv/ReferenceData.cpp
  ${src}/sim/piv/PivCrypto.cpp ${src}/sim/piv/SimPivApplet.cpp
  ${src}/sim/otp/SimOtpApplet.cpp
  ${src}/sim/SimulatedKey.cpp ${src}/sim/SimulatedPcsc.cpp ${src}/sim/KeyFactory.cpp)
target_include_directories(ombrel_sim PUBLIC ${src})
target_link_libraries(ombrel_sim PUBLIC ombrel_card ombrel_common OpenSSL::Crypto)

foreach(target ombrel_common ombrel_card ombrel_piv ombrel_otp ombrel_sim)
  ombrel_warnings(${target})
endforeach()

add_subdirectory(${src}/tests/windows ${CMAKE_BINARY_DIR}/tests)
