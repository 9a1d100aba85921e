# Lays the program out as an install does (PREFIX/games and PREFIX/share/games/quillora) and runs
# it from there: the installed data is found, it comes before the source tree, and a folder given
# with --assets (GIVEN) comes before it.
#   cmake -DPROGRAM=... -DPREFIX=... -DGIVEN=... -P BesideTheProgram.cmake
set(data "${PREFIX}/share/games/quillora")
file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}/games" "${data}/scenes")
file(CREATE_LINK "${PROGRAM}" "${PREFIX}/games/quillora" COPY_ON_ERROR)
file(WRITE "${data}/scenes/OnlyBesideTheProgram.json" "{ \"objects\": [] }\n")
# Broken copies: whichever is read says so in the log.
file(WRITE "${data}/scenes/Demo.json" "not a scene\n")
file(WRITE "${data}/scenes/OnlyInTheGivenFolder.json" "not a scene\n")

function(run_installed)
  execute_process(
    COMMAND "${PREFIX}/games/quillora" --headless --frames 2 --data-dir "${PREFIX}/state" ${ARGN}
    RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_VARIABLE out)
  set(status "${status}" PARENT_SCOPE)
  set(log "${out}${log}" PARENT_SCOPE)
endfunction()

set(failures "")
run_installed(--scene OnlyBesideTheProgram)
if(NOT status EQUAL 0)
  string(APPEND failures "the installed program did not find its data (status ${status}):\n${log}\n")
endif()
run_installed(--scene Demo)
string(FIND "${log}" "${data}/scenes/Demo.json: not valid JSON" found)
if(found EQUAL -1)
  string(APPEND failures "the source tree's Demo came before the installed one:\n${log}\n")
endif()
run_installed(--assets "${GIVEN}" --scene OnlyInTheGivenFolder)
if(NOT status EQUAL 0)
  string(APPEND failures "the installed data came before --assets (status ${status}):\n${log}\n")
endif()
file(REMOVE_RECURSE "${PREFIX}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
