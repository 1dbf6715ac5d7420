# Empties the tests' homes and runtime directories (ROOTS, separated by |) and makes each
# one named in LIST ("home|runtime" a line) again, the runtime directory private (0700), as
# a desktop session's is.
string(REPLACE "|" ";" roots "${ROOTS}")
file(REMOVE_RECURSE ${roots})
file(STRINGS "${LIST}" entries)
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" dirs "${entry}")
  list(GET dirs 0 home)
  list(GET dirs 1 runtime)
  file(MAKE_DIRECTORY ${home}/.config ${home}/.cache ${home}/.local/share ${runtime})
  file(CHMOD ${runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
