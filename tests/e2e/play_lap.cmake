# Plays the first lap once with the autopilot from a fresh data folder, for the lap
# checks to read: FOLDER/report.json, FOLDER/data (log, outbox, save), FOLDER/output.txt
# and FOLDER/exit_code. The run's own outcome is judged by the checks, not here.
#   cmake -DWASHDAY=<binary> -DFOLDER=<folder> -DFRAMES=<most frames> -P play_lap.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(
  COMMAND "${WASHDAY}" --headless --fixed-dt 0.0333333 --autoplay --days 40 --frames "${FRAMES}"
    --data-dir "${FOLDER}/data" --report "${FOLDER}/report.json"
  OUTPUT_FILE "${FOLDER}/output.txt" ERROR_FILE "${FOLDER}/output.txt"
  RESULT_VARIABLE exit_code)
file(WRITE "${FOLDER}/exit_code" "${exit_code}")
