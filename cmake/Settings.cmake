# The game's settings (src/state/settings.h). Change one with, for example, `cmake -B build -DDOLLVANE_FEED_URL=...`.
set(DOLLVANE_FEED_VERSION_URL "" CACHE STRING "Web service: the version of the feed")
set(DOLLVANE_FEED_URL "" CACHE STRING "Web service: the feed of featured characters and gifts")
set(DOLLVANE_UPLOAD_URL "" CACHE STRING "Web service: character upload")
set(DOLLVANE_DOWNLOAD_URL "" CACHE STRING "Web service: character download")
set(DOLLVANE_COMMUNITY_LINK "https://example.org/dollvane/community" CACHE STRING "The options' community link")
set(DOLLVANE_ASSET_FOLDER_LINK "https://example.org/dollvane/assets" CACHE STRING "The options' asset folder link")
set(DOLLVANE_REWARDED_AD_UNIT "dollvane-rewarded" CACHE STRING "Advert unit of the rewarded video")
set(DOLLVANE_INTERSTITIAL_AD_UNIT "dollvane-interstitial" CACHE STRING "Advert unit of the interstitial")
set(DOLLVANE_ACCOUNT_PASSWORD "mulberry" CACHE STRING "The password field of a new account record")

configure_file(${PROJECT_SOURCE_DIR}/src/state/settings.cpp.in ${PROJECT_BINARY_DIR}/settings.cpp @ONLY)
