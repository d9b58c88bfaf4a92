find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick Test)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(tomlplusplus REQUIRED)
find_package(ZXing REQUIRED)

# Debian's CMake file for libzip names programs that the package does not ship.
find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(libdeflate REQUIRED IMPORTED_TARGET libdeflate)
