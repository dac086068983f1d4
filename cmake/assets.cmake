# Puts the assets and the fonts where the executable looks for them: beside it in a build folder, and in
# the data folder once installed.

find_path(FONT_FOLDER LiberationSans-Regular.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/liberation truetype/liberation2 liberation liberation-sans TTF
    DOC "The folder that holds Liberation Sans")
set(fonts ${FONT_FOLDER}/LiberationSans-Regular.ttf ${FONT_FOLDER}/LiberationSans-Bold.ttf)

# A link, so that a new or redrawn asset is there at once.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(COPY ${fonts} DESTINATION ${PROJECT_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)

set(data_folder ${CMAKE_INSTALL_DATADIR}/stand-to)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/fonts DESTINATION ${data_folder})
file(RELATIVE_PATH data_from_executable ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/stand-to)
