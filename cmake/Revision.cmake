# Writes the table of revisions that ProjectGitStatus reports, as a JSON object, to REVISION_FILE, for the sources in
# REVISION_SOURCES. Sources that are not a checkout, or a machine without git, have the revision "unknown".
# Included by the build, or run alone: cmake -D REVISION_SOURCES=<folder> -D REVISION_FILE=<file> -P Revision.cmake
execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${REVISION_SOURCES}
  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_failed)
if(git_failed OR NOT revision)
  set(revision unknown)
endif()
file(CONFIGURE OUTPUT ${REVISION_FILE} CONTENT [[{"Zelvantra": "${revision}"}]])
