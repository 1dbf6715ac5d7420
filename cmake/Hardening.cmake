# Debian's hardening for everything we build (what dpkg-buildflags would give a package
# of ours), so `hardening-check` passes on the binaries we ship and the tests run the same
# code. Included before any target is made, so all of them inherit it.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

# PIE: -fPIE/-fPIC on compiles, and -pie on links once the toolchain is known to take it
# (policy CMP0083, NEW since our minimum CMake version).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE quorrel_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(FATAL_ERROR "The linker cannot make position-independent executables:\n"
                      "${quorrel_pie_output}")
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Probes that keep a large stack frame from jumping over the guard page (Debian adds it
# from trixie on). Branch protection (-fcf-protection) is left out: Debian 12's own C
# start files carry no CET marking, so no program linked there ends up protected.
add_compile_options(-fstack-clash-protection)
# Full RELRO: the GOT is made read-only after the loader has bound every symbol up front.
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Fortify needs the optimiser (without it GCC warns, and warnings may be errors), and it
# clashes with AddressSanitizer's own interceptors. A packager who already put it in the
# flags keeps their choice; -U first, for toolchains that predefine it.
if(NOT QUORREL_SANITIZE AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
