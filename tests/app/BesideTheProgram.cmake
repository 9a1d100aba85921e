# Lays the program out as an install does (PREFIX/games and PREFIX/share/games/quillora), with a
# scene that only the installed data has, and runs it from there.
#   cmake -DPROGRAM=... -DPREFIX=... -P BesideTheProgram.cmake
file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}/games" "${PREFIX}/share/games/quillora/scenes")
file(CREATE_LINK "${PROGRAM}" "${PREFIX}/games/quillora" COPY_ON_ERROR)
file(WRITE "${PREFIX}/share/games/quillora/scenes/OnlyBesideTheProgram.json"
     "{ \"objects\": [] }\n")
execute_process(
  COMMAND "${PREFIX}/games/quillora" --headless --frames 2 --scene OnlyBesideTheProgram
          --data-dir "${PREFIX}/data"
  RESULT_VARIABLE status ERROR_VARIABLE log)
file(REMOVE_RECURSE "${PREFIX}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program did not find its data (status ${status}):\n${log}")
endif()
