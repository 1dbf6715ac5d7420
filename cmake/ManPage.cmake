# One manual page as it is installed: its version and date filled in, compressed the way
# dh_compress does it (best ratio, no name or time stamp inside).
#   cmake -DIN=<page>.6.in -DOUT=<page>.6 -DPROJECT_VERSION=... -DQUORREL_RELEASE_DATE=... -P ManPage.cmake
configure_file("${IN}" "${OUT}" @ONLY)
execute_process(COMMAND gzip -9n -c "${OUT}" OUTPUT_FILE "${OUT}.gz" COMMAND_ERROR_IS_FATAL ANY)
