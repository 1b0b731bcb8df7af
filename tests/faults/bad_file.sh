#!/usr/bin/env bash
# One stored file of the program made bad before the program starts:
#   bad_file.sh FILE KIND HUEBOX
# FILE: recent (edLstCol.Dat), placement (huebox.pos) or branding (ed~.dlx beside the program);
# KIND: garbage, binary, huge (100 MB), directory or unreadable.
# The program must start, show its window, copy picks, close with exit code 0, give the error boxes
# its rules give for that case and no other, and leave a bad file it cannot use as it was, unless a
# save of its own is meant to replace it.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
file=$1 kind=$2
shift 2
faults_begin "$@"
target=$(faults_stored_file "$file") || exit 1
case $kind in
    garbage) printf 'not a colour\r\n[Section\r\n=value=\r\nLeft=<b>&amp;</b>\r\n' >"$target" ;;
    binary) faults_binary >"$target" ;;
    # Twelve and a half million lines of a valid colour code.
    huge) { yes '#336699' || true; } | head -c 100M >"$target" ;;
    directory) mkdir -p "$target/inside" ;;
    unreadable)
        case $file in
            recent) printf '#112233\r\n%.0s' {1..12} >"$target" ;;
            placement) printf '[TColorSelectorForm]\r\nNormPos=10,10,300,400\r\n' >"$target" ;;
            branding) printf 'Sold by us\r\nhttps://us.example/\r\n' >"$target" ;;
        esac
        ;;
    *) e2e_die "unknown kind '$kind'" ;;
esac
faults_hand_over
[[ $kind == unreadable ]] && chmod 000 "$target"
before=$(faults_fingerprint "$target")
faults_start

# What reading the file does at start.
expected_errors=0
if [[ $kind == unreadable && $file == recent ]]; then
    faults_expect_box "Cannot open file $target (Permission denied); the colours picked now will not be kept"
    expected_errors=1
elif [[ $kind == unreadable && $file == branding ]]; then
    faults_expect_box "Cannot open file $target"
    expected_errors=1
fi
e2e_huebox_window "$HUEBOX_PID"
e2e_wait_palette "$WIN"
if [[ $file == recent && $kind != unreadable ]]; then
    if e2e_wait_row "$WIN" "$(e2e_pixels_of "${HUEBOX_DEFAULT_CODES[@]}")"; then
        e2e_pass "the row shows the defaults"
    else
        e2e_fail "the row shows '$(e2e_recent_colours "$SHOT")', not the defaults"
    fi
fi

# A pick copies the code; for the recent-colours file it also saves the list.
faults_pick 100
if [[ $file == recent ]]; then
    case $kind in
        directory) faults_expect_box "Cannot create file $target"; expected_errors=$((expected_errors + 1)) ;;
        # The user's list is left alone; the pick heads the row for this run only.
        unreadable) sleep 1
            e2e_check_eq "$(faults_fingerprint "$target")" "$before" "the unreadable list is untouched after a pick" ;;
        *) listed=("$(e2e_cell_code 100)" "${HUEBOX_DEFAULT_CODES[@]:0:11}")
           e2e_wait_until "$E2E_TIMEOUT" e2e_recent_file_is "$target" "${listed[@]}" ||
               e2e_fail "after a pick the file is not the new list: $(head -c 200 "$target" | od -c | head -n 4)" ;;
    esac
fi
e2e_check_eq "$(faults_errors_logged)" "$expected_errors" "error boxes while running"

# Closing saves the placement. A directory and an unreadable file refuse it, and so does a file that
# is no profile text (zero bytes in it, or larger than any placement file): rewriting it would
# destroy it. The box comes at the close request and again at the end of the run.
if [[ $file == placement && $kind != garbage ]]; then
    faults_close "Unable to write to $target" "Unable to write to $target"
    expected_errors=$((expected_errors + 2))
else
    faults_close
fi
e2e_check_eq "$(faults_errors_logged)" "$expected_errors" "error boxes in the whole run"

# What must be left as it was.
if [[ $file == branding || $kind == directory || ($file == recent && $kind == unreadable) ]]; then
    e2e_check_eq "$(faults_fingerprint "$target")" "$before" "the $kind $file file is untouched"
fi
if [[ $file == placement && $kind == garbage ]]; then
    # The lines the program does not understand stay, and its own keys are there.
    grep -qa $'^Visible=0\r$' "$target" || e2e_fail "the placement was not saved into the garbage file"
    grep -qa '^not a colour' "$target" || e2e_fail "the unknown lines of the placement file were lost"
elif [[ $file == placement ]]; then
    e2e_check_eq "$(faults_fingerprint "$target")" "$before" "the $kind placement file is untouched"
fi
leftovers=$(find "$DATA_FOLDER" "$BIN_DIR" -mindepth 1 -maxdepth 1 ! -name huebox ! -name 'edLstCol.Dat' ! -name 'huebox.pos' ! -name 'ed~.dlx' -printf '%f ')
e2e_check_eq "$leftovers" "" "no temporary files left beside the stored files"
e2e_finish
