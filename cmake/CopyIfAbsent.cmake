# Copies SOURCE to DESTINATION only when DESTINATION does not exist yet, so a file the
# program has since changed (the user's swatches) survives a rebuild.
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
