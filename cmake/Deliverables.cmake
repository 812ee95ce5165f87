# The build settings of the four programs, one row each, and nowhere else.
#
#   name         frame width  frame height  coordinate divisor  palette set
set(ONDREL_DELIVERABLES ondrel640b ondrel640a ondrel320b ondrel320a)
set(ONDREL_ondrel640b_SETTINGS 640 480 2 2)
set(ONDREL_ondrel640a_SETTINGS 640 480 2 1)
set(ONDREL_ondrel320b_SETTINGS 320 200 1 2)
set(ONDREL_ondrel320a_SETTINGS 320 200 1 1)

# The palette files that each palette set offers, in the order of its options.
set(ONDREL_PALETTE_SET_1_FILES "Orange.pal" "Ice Blue.pal" "Ondrel.pal")
set(ONDREL_PALETTE_SET_2_FILES "Weird.pal" "Ice Blue.pal" "Ondrel.pal")

# Gives a target the build settings of one deliverable's row, as the
# compile definitions that src/settings/build_settings.h reads.
function(ondrel_use_build_settings target deliverable)
  set(row ${ONDREL_${deliverable}_SETTINGS})
  if(NOT row)
    message(FATAL_ERROR "unknown deliverable '${deliverable}'")
  endif()
  list(GET row 0 width)
  list(GET row 1 height)
  list(GET row 2 divisor)
  list(GET row 3 palette_set)
  target_compile_definitions(${target} PRIVATE
    ONDREL_DELIVERABLE_NAME="${deliverable}"
    ONDREL_FRAME_WIDTH=${width}
    ONDREL_FRAME_HEIGHT=${height}
    ONDREL_COORDINATE_DIVISOR=${divisor}
    ONDREL_PALETTE_SET=${palette_set})
endfunction()

# The palette files of a deliverable's palette set.
function(ondrel_palette_files deliverable out_var)
  list(GET ONDREL_${deliverable}_SETTINGS 3 palette_set)
  set(${out_var} ${ONDREL_PALETTE_SET_${palette_set}_FILES} PARENT_SCOPE)
endfunction()
