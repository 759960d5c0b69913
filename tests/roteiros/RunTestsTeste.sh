#!/usr/bin/env bash
# scripts/run-tests on build folders of made-up tests, each a script that prints what gtest
# prints, as root or as another user.
#   RunTestsTeste.sh PATH_OF_RUN_TESTS comum|root
# comum: the runner run by an ordinary user (nobody, when this runs as root): a test that
# only root can run, one that needs pulseaudio where it is not installed, or one that needs
# ACLs where the file system has none, is listed as not run under its own heading, and any
# other skip still fails the run.
# root: the runner run by root, who runs again as nobody each test that skipped: one that
# passes then is listed under that heading, one that skips again fails the run. Only root
# can run these; another user gets a skip that the runner lists as not run.
set -euo pipefail

runner=${1:?usage: RunTestsTeste.sh PATH_OF_RUN_TESTS comum|root}
modo=${2:?usage: RunTestsTeste.sh PATH_OF_RUN_TESTS comum|root}

if [ "$modo" = root ] && [ "$(id -u)" -ne 0 ]; then
  echo "RunTestsTeste.sh:${LINENO}: Skipped"
  echo "needs root: the runner runs tests again as another user only when root runs it"
  echo "[  SKIPPED ] RunTests as root"
  exit 0
fi

# Below /tmp, which every user may enter, whatever TMPDIR is.
pasta=$(mktemp -d /tmp/run-tests-teste.XXXXXX)
trap 'rm -rf "$pasta"' EXIT
chmod 755 "$pasta"
cp "$runner" "$pasta/run-tests"

passa() { printf '[ RUN      ] %s\n[       OK ] %s\n' "$1" "$1"; }
pula() { printf '[ RUN      ] %s\nx.cpp:12: Skipped\n%s\n[  SKIPPED ] %s\n' "$1" "$2" "$1"; }

# What each made-up test prints as root, then as any other user.
declare -A como_root=(
  [Passa]=$(passa Passa)
  [DeRoot]=$(passa DeRoot)
  [SemPulse]=$(pula SemPulse 'needs pulseaudio: not installed')
  [SemAcl]=$(pula SemAcl 'needs ACL support: none on tmpfs')
  [OutroPulo]=$(pula OutroPulo 'DejaVu Sans is not installed')
  # The marker on a line of its own does not make a skip one of root's.
  [MarcaForaDoPulo]="needs root: said elsewhere"$'\n'$(pula MarcaForaDoPulo 'no font')
  # A test of write protection, which means nothing for root.
  [PulaComoRoot]=$(pula PulaComoRoot 'root may write anyway')
  [PulaDeNovo]=$(pula PulaDeNovo 'root may write anyway')
)
declare -A como_outro=(
  [DeRoot]=$(pula DeRoot 'needs root: only root may do it')
  [PulaComoRoot]=$(passa PulaComoRoot)
  [PulaDeNovo]=$(pula PulaDeNovo 'no font either')
)

# Makes a build folder of the tests named and runs the runner on it; prints its output and
# ends with the runner's status.
roda() {
  local build="$pasta/$1" teste
  shift
  mkdir -p "$build"
  for teste in "$@"; do
    {
      echo '#!/bin/sh'
      echo 'if [ "$(id -u)" -eq 0 ]; then cat <<"EOF"'
      echo "${como_root[$teste]}"
      echo 'EOF'
      echo 'else cat <<"EOF"'
      echo "${como_outro[$teste]:-${como_root[$teste]}}"
      echo 'EOF'
      echo 'fi'
    } >"$build/$teste"
    chmod 755 "$build/$teste"
    printf 'add_test(%s %s)\n' "$teste" "$build/$teste"
    printf 'set_tests_properties(%s PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]")\n' "$teste"
  done >"$build/CTestTestfile.cmake"
  if [ "$modo" = root ]; then
    TEST_USER=nobody JOBS=1 "$pasta/run-tests" "$build" 2>&1
  elif [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$pasta/home"
    chown -R nobody: "$build" "$pasta/home"
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- \
      env HOME="$pasta/home" JOBS=1 "$pasta/run-tests" "$build" 2>&1
  else
    JOBS=1 "$pasta/run-tests" "$build" 2>&1
  fi
}

# The heading of the runner's output under which the test named is listed, or nothing.
cabecalho() {
  awk -v nome="  $2" '/^(run-tests: |== )/ { cabecalho = $0; next }
    $0 == nome { print cabecalho; exit }' <<<"$1"
}

falhas=0
falha() {
  echo "FAIL: $*" >&2
  falhas=$((falhas + 1))
}

# Each case: its folder, the status expected (0 or not), the tests of the folder. A run that
# passes lists each test that did not run where its reason says, and no other; a run that
# fails names the first test as the one that failed it, and no test that did not run.
casos_comum='
so_de_root 0 DeRoot SemPulse SemAcl Passa PulaComoRoot
outro_pulo 1 OutroPulo DeRoot SemPulse SemAcl Passa
marca_fora 1 MarcaForaDoPulo DeRoot SemPulse SemAcl Passa'
casos_root='
de_novo_passa 0 PulaComoRoot DeRoot SemPulse SemAcl Passa
pula_de_novo 1 PulaDeNovo PulaComoRoot DeRoot SemPulse SemAcl Passa'
declare -A onde=(
  [SemPulse]="run-tests: not run, as pulseaudio is not installed (1):"
  [SemAcl]="run-tests: not run, as the test folder's file system has no ACLs (1):"
)
if [ "$modo" = root ]; then
  casos=$casos_root
  onde[PulaComoRoot]="== 1 tests that skipped as root, run again as nobody =="
  falhou() { grep -qx "run-tests: $1: skipped again as nobody" <<<"$2"; }
else
  casos=$casos_comum
  onde[DeRoot]="run-tests: not run, as only root can run them (1):"
  falhou() { grep -q "skipped as .*$1" <<<"$2"; }
fi

while read -r caso esperado testes; do
  [ -n "$caso" ] || continue
  estado=0
  saida=$(roda "$caso" $testes) || estado=$?
  echo "== $caso: status $estado"
  echo "$saida"
  if [ "$esperado" = 0 ]; then
    [ "$estado" -eq 0 ] || falha "$caso: the runner failed"
    for teste in $testes; do
      achado=$(cabecalho "$saida" "$teste")
      [ "$achado" = "${onde[$teste]:-}" ] ||
        falha "$caso: $teste is listed under '$achado', not '${onde[$teste]:-}'"
    done
  else
    [ "$estado" -ne 0 ] || falha "$caso: the runner passed"
    falhou "${testes%% *}" "$saida" || falha "$caso: the skip is not named"
    for teste in ${testes#* }; do
      ! falhou "$teste" "$saida" || falha "$caso: $teste is named as a failure"
    done
  fi
done <<<"$casos"
[ "$falhas" -eq 0 ]
