# Finds Box2D 2.4 by its header and library where the package ships no CMake configuration;
# defines the imported target box2d::box2d.
find_path(BOX2D_INCLUDE_DIR box2d/box2d.h)
find_library(BOX2D_LIBRARY NAMES box2d)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Box2D REQUIRED_VARS BOX2D_LIBRARY BOX2D_INCLUDE_DIR)
if(Box2D_FOUND AND NOT TARGET box2d::box2d)
  add_library(box2d::box2d UNKNOWN IMPORTED)
  set_target_properties(box2d::box2d PROPERTIES
    IMPORTED_LOCATION "${BOX2D_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${BOX2D_INCLUDE_DIR}")
endif()
