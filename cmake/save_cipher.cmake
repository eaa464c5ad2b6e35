# The key of the save cipher, and the library that does the enciphering.

set(TARNWICK_SAVE_KEY 5461726e7769636b CACHE STRING
    "The key of the save cipher, as 16 hex digits. Changing it makes every saved record unreadable")

string(REPEAT "[0-9a-fA-F]" 16 key_pattern)
if(NOT TARNWICK_SAVE_KEY MATCHES "^${key_pattern}$")
    message(FATAL_ERROR "TARNWICK_SAVE_KEY must be exactly 16 hex digits")
endif()

string(REGEX REPLACE "(..)" "0x\\1," key_bytes ${TARNWICK_SAVE_KEY})
set_source_files_properties(src/meta/saving/string_util.cpp PROPERTIES
                            COMPILE_DEFINITIONS "TARNWICK_SAVE_KEY_BYTES=${key_bytes}")

find_library(NETTLE nettle REQUIRED)
