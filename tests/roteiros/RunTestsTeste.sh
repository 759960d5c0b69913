#!/usr/bin/env bash
# scripts/run-tests as an ordinary user, on build folders of made-up tests: a test that only
# root can run, or one that needs pulseaudio where it is not installed, is listed as not
# run, and any other skip still fails the run.
#   RunTestsTeste.sh PATH_OF_RUN_TESTS
# As root it runs the runner as nobody, since root runs every test.
set -euo pipefail

runner=${1:?usage: RunTestsTeste.sh PATH_OF_RUN_TESTS}
# Below /tmp, which every user may enter, whatever TMPDIR is.
pasta=$(mktemp -d /tmp/run-tests-teste.XXXXXX)
trap 'rm -rf "$pasta"' EXIT
chmod 755 "$pasta"
cp "$runner" "$pasta/run-tests"

# The made-up tests print what gtest prints for a skip.
declare -A saidas=(
  [Passa]='[ RUN      ] Passa\n[       OK ] Passa\n'
  [DeRoot]='[ RUN      ] DeRoot\nx.cpp:12: Skipped\nneeds root: only root may do it\n[  SKIPPED ] DeRoot\n'
  [SemPulse]='[ RUN      ] SemPulse\nx.cpp:40: Skipped\nneeds pulseaudio: not installed\n[  SKIPPED ] SemPulse\n'
  [OutroPulo]='[ RUN      ] OutroPulo\nx.cpp:30: Skipped\nDejaVu Sans is not installed\n[  SKIPPED ] OutroPulo\n'
  # The marker on a line of its own does not make a skip one of root's.
  [MarcaForaDoPulo]='needs root: said elsewhere\n[ RUN      ] MarcaForaDoPulo\nx.cpp:7: Skipped\nno font\n[  SKIPPED ] MarcaForaDoPulo\n'
)

# Makes a build folder of the tests named and runs the runner on it; prints its output and
# ends with the runner's status.
roda() {
  local build="$pasta/$1" teste
  shift
  mkdir -p "$build"
  for teste in "$@"; do
    printf 'add_test(%s printf [==[%s]==])\n' "$teste" "${saidas[$teste]}"
    printf 'set_tests_properties(%s PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]")\n' "$teste"
  done >"$build/CTestTestfile.cmake"
  if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$pasta/home"
    chown -R nobody: "$build" "$pasta/home"
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- \
      env HOME="$pasta/home" JOBS=1 "$pasta/run-tests" "$build" 2>&1
  else
    JOBS=1 "$pasta/run-tests" "$build" 2>&1
  fi
}

falhas=0
falha() {
  echo "FAIL: $*" >&2
  falhas=$((falhas + 1))
}

# Each case: its folder, the status expected (0 or not), the tests of the folder.
while read -r caso esperado testes; do
  estado=0
  saida=$(roda "$caso" $testes) || estado=$?
  echo "== $caso: status $estado"
  echo "$saida"
  if [ "$esperado" = 0 ]; then
    [ "$estado" -eq 0 ] || falha "$caso: the runner failed"
    grep -qx '  DeRoot' <<<"$saida" || falha "$caso: DeRoot is not listed as not run"
    grep -qx '  SemPulse' <<<"$saida" || falha "$caso: SemPulse is not listed as not run"
  else
    [ "$estado" -ne 0 ] || falha "$caso: the runner passed"
    grep -q "skipped as .*${testes%% *}" <<<"$saida" || falha "$caso: the skip is not named"
    ! grep -q "skipped as .*DeRoot" <<<"$saida" || falha "$caso: DeRoot is named as a failure"
  fi
done <<'EOF_CASOS'
so_de_root 0 DeRoot SemPulse Passa
outro_pulo 1 OutroPulo DeRoot SemPulse Passa
marca_fora 1 MarcaForaDoPulo DeRoot SemPulse Passa
EOF_CASOS
[ "$falhas" -eq 0 ]
