# The build settings are checked when the project is configured: a malformed value stops
# the configuration with a message naming the setting, and the code only ever sees values
# of the right form (no parsing, no silent fallback at run time).
#
# Also runs on its own, for the tests: cmake -DOMBREL_KEY_USB_VID=... -P BuildSettings.cmake

# ombrel_check_setting(NAME PATTERN WHAT [SECRET]): a SECRET value is not repeated in the message.
function(ombrel_check_setting name pattern what)
  if(NOT "${${name}}" MATCHES "${pattern}")
    string(LENGTH "${${name}}" length)
    if(ARGV3 STREQUAL "SECRET")
      set(shown "a value of ${length} characters")
    else()
      set(shown "\"${${name}}\"")
    endif()
    message(FATAL_ERROR "Build setting ${name} must be ${what}; it is ${shown}.")
  endif()
endfunction()

function(ombrel_check_build_settings)
  ombrel_check_setting(OMBREL_MANUAL_HOST "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"
    "a host name (letters, digits, dots and hyphens)")
  ombrel_check_setting(OMBREL_KEY_USB_VID "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$"
    "4 hexadecimal digits")
  ombrel_check_setting(OMBREL_KEY_USB_PID "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$"
    "4 hexadecimal digits")
  ombrel_check_setting(OMBREL_OTP_ACCESS_CODE "^([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])$"
    "4 bytes as 8 hexadecimal digits" SECRET)
  ombrel_check_setting(OMBREL_DEFAULT_PIV_PIN "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9]?[0-9]?$"
    "6 to 8 decimal digits" SECRET)
  ombrel_check_setting(OMBREL_DEFAULT_PIV_PUK "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9]?[0-9]?$"
    "6 to 8 decimal digits" SECRET)
  string(REPEAT "[0-9A-Fa-f]" 48 key_pattern)
  ombrel_check_setting(OMBREL_DEFAULT_MANAGEMENT_KEY "^${key_pattern}$"
    "a Triple-DES key of 24 bytes as 48 hexadecimal digits" SECRET)
endfunction()

# The access code as a C initializer: "A1B2C3D4" -> "0xA1, 0xB2, 0xC3, 0xD4".
function(ombrel_hex_bytes hex out)
  string(REGEX REPLACE "([0-9A-Fa-f][0-9A-Fa-f])" "0x\\1, " bytes "${hex}")
  string(REGEX REPLACE ", $" "" bytes "${bytes}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  ombrel_check_build_settings()
  message(STATUS "Build settings are well formed.")
endif()
