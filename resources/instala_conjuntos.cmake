# Installs into DESTINO every card set of CONJUNTOS (names joined by "|") that DESTINO
# lacks, copied from the generated sets in ORIGEM:
#   cmake -DORIGEM=... -DDESTINO=... -DCONJUNTOS=... -P instala_conjuntos.cmake
# An entry that is already there under a set's name, in whatever state, is the user's and is
# never touched. A set is copied into a hidden folder beside its place and then renamed
# into place, so an interrupted build leaves no half set where the programs look (they
# list no hidden entries); the next build starts that copy again.
# Paths go on an indented line of their own in the errors: CMake wraps the other lines at
# their spaces, which would split a long path and the set's name in it.
cmake_minimum_required(VERSION 3.22)

if(NOT IS_DIRECTORY "${ORIGEM}")
  message(FATAL_ERROR "no generated card sets in:\n  ${ORIGEM}")
endif()
string(REPLACE "|" ";" CONJUNTOS "${CONJUNTOS}")
file(MAKE_DIRECTORY "${DESTINO}")
foreach(conjunto IN LISTS CONJUNTOS)
  set(alvo "${DESTINO}/${conjunto}")
  if(EXISTS "${alvo}" OR IS_SYMLINK "${alvo}")
    continue()
  endif()
  if(NOT EXISTS "${ORIGEM}/${conjunto}/Set.cfg")
    message(FATAL_ERROR "no generated card set:\n  ${ORIGEM}/${conjunto}")
  endif()
  set(copia "${DESTINO}/.${conjunto}.instalando")
  file(REMOVE_RECURSE "${copia}")
  file(COPY "${ORIGEM}/${conjunto}/" DESTINATION "${copia}")
  file(RENAME "${copia}" "${alvo}" RESULT erro)
  if(erro)
    file(REMOVE_RECURSE "${copia}")
    message(FATAL_ERROR "cannot install the card set:\n  ${alvo}\n${erro}")
  endif()
  message(STATUS "Installed the card set \"${conjunto}\" into ${DESTINO}")
endforeach()
