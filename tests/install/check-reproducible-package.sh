#!/usr/bin/env bash
# Builds the package's targets and makes the Debian package twice, each from its own copy of the
# sources, and checks that the two packages are the same bytes. The second differs in all a build
# may leak: its source and build folders have other names, it starts at least a minute after the
# first, and it runs under another umask. Neither uses a compiler cache, whose rewriting of paths
# would make a package that a build without it does not.
# When the packages differ, what differs in them is shown.
# Usage: check-reproducible-package.sh SOURCE_DIR BUILD_TYPE C_COMPILER CXX_COMPILER
set -euo pipefail
source_dir=$1 build_type=$2 c_compiler=$3 cxx_compiler=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy_sources() {  # umask, folder; the files of the copy take their modes from the umask
  mkdir -p "$2/sources"
  tar -C "$source_dir" --exclude=./build --exclude=./.git -c . |
    (umask "$1" && tar -C "$2/sources" -x --no-same-permissions)
}
make_package() {  # umask, folder of the sources, name of the build folder; writes folder.deb
  local folder=$2
  # Within this list set -e does not hold: each step goes on only when the one before succeeded.
  (
    umask "$1" &&
      export CCACHE_DISABLE=1 &&
      unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER &&
      cmake -S "$folder/sources" -B "$folder/$3" -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_C_COMPILER="$c_compiler" -DCMAKE_CXX_COMPILER="$cxx_compiler" \
        -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF &&
      cmake --build "$folder/$3" -j "$(nproc)" &&
      cpack --config "$folder/$3/CPackConfig.cmake" -G DEB -B "$folder/package"
  ) >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
  shopt -s nullglob
  local packages=("$folder/package"/*.deb)
  ((${#packages[@]} == 1)) || { echo "FAILED: not one package in $folder: ${packages[*]}"; exit 1; }
  ln -s "${packages[0]}" "$folder.deb"
}

# The same sources twice, copied at once.
first=$scratch/first second=$scratch/elsewhere/second-of-two
copy_sources 0022 "$first"
copy_sources 0002 "$second"
started=$(date +%s)
make_package 0022 "$first" build
wait_sec=$((started + 60 - $(date +%s)))
((wait_sec <= 0)) || sleep "$wait_sec"
make_package 0002 "$second" other-build-folder

first=$first.deb second=$second.deb
if cmp "$first" "$second"; then
  echo "The two packages are the same $(stat -L -c %s "$first") bytes"
  exit 0
fi
for package in "$first" "$second"; do
  echo "--- $package: ar members"
  ar tv "$package"
  dpkg-deb -R "$package" "$package.tree"
  dpkg-deb --fsys-tarfile "$package" | tar -tv --full-time >"$package.data"
  dpkg-deb --ctrl-tarfile "$package" | tar -tv --full-time >"$package.control"
done
echo "--- the files' names, modes, owners and times"
diff -u "$first.control" "$second.control"
diff -u "$first.data" "$second.data"
echo "--- their contents"
diff -r "$first.tree" "$second.tree"
echo "FAILED: the two packages differ"
exit 1
