#!/usr/bin/env bash
# The hidden branding dialog, end to end: only Ctrl+Shift+click on the logo opens it; a wrong pass
# phrase is refused; the right one shows the entry panel; Accept writes "ed~.dlx" beside the program,
# and the window shows the sales line and link at once and again after a restart.
#
# The branding file lives beside the program file, so the scenario runs its own copy of the program
# in its folder rather than write beside the build's. HUEBOX_BRANDING_PASSPHRASE holds the pass phrase
# the program was built with.
# shellcheck disable=SC2317 # helpers below are called through e2e_wait_until or by name
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
[[ -n "${HUEBOX_BRANDING_PASSPHRASE:-}" ]] || e2e_die "HUEBOX_BRANDING_PASSPHRASE is not set"
mkdir -p "$E2E_DIR/bin"
cp "$HUEBOX" "$E2E_DIR/bin/huebox"
HUEBOX="$E2E_DIR/bin/huebox"
branding_file="$E2E_DIR/bin/ed~.dlx"
e2e_start_desktop
e2e_new_home home
e2e_open_huebox
main_win=$WIN

# The footer (sales line above, link below) is the bottom 32 pixels of the client area.
footer_signature() { e2e_region_signature "$1" 2 $((WIN_H - 30)) $((WIN_W - 4)) 28; }
e2e_shot "$main_win"
footer_before=$(footer_signature "$SHOT")

brand_dialog() { xdotool search --all --onlyvisible --pid "$HUEBOX_PID" --name '^Brand Huebox Program$' 2>/dev/null | head -n 1; }
brand_gone() { [[ -z "$(brand_dialog)" ]]; }

# The logo is the 26 x 25 picture at 4,4 of the heading, below the menu bar.
logo_x=17
logo_y=$((MENU_H + 16))
click_logo()
{
    e2e_activate "$main_win"
    e2e_move_pointer "$main_win" "$logo_x" "$logo_y"
    if (($#)); then
        xdotool keydown "$@" click 1 keyup "$@"
    else
        xdotool click 1
    fi
}

for keys in "" ctrl shift alt "ctrl alt" "shift alt"; do
    # shellcheck disable=SC2086 # the keys are separate words
    click_logo $keys
    sleep 1
    brand_gone || e2e_fail "a click on the logo with '${keys:-no keys}' opened the branding dialog"
done
e2e_pass "the logo ignores clicks without both Ctrl and Shift"

# Alt may be held too; the window manager's close leaves everything as it was.
click_logo ctrl shift alt
dialog=$(e2e_find_window "$HUEBOX_PID" "Brand Huebox Program") || e2e_die "Ctrl+Shift+Alt+click did not open the branding dialog"
e2e_key "$dialog" alt+F4
e2e_wait_until "$E2E_TIMEOUT" brand_gone || e2e_die "Alt+F4 did not close the branding dialog"
[[ -e "$branding_file" ]] && e2e_fail "closing the dialog wrote $branding_file"

click_logo ctrl shift
dialog=$(e2e_find_window "$HUEBOX_PID" "Brand Huebox Program") || e2e_die "Ctrl+Shift+click did not open the branding dialog"
e2e_geometry "$dialog"
e2e_check_eq "${WIN_W}x${WIN_H}" "445x229" "branding dialog: client size"

# Places in the dialog, from its description.
password_at=(180 75)
caption_at=(220 111)
url_at=(220 151)
accept_at=(222 204)
entry_panel_signature() { e2e_shot "$dialog" && e2e_region_signature "$SHOT" 24 96 409 73; }
# Clears the edit at X Y and types TEXT into it.
type_into()
{
    e2e_click "$dialog" "$1" "$2"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "$3"
}

e2e_shot "$dialog"
cp "$SHOT" "$E2E_DIR/branding-empty.png"
hidden_panel=$(entry_panel_signature)

# A wrong pass phrase: Accept says so, and the password edit is emptied.
type_into "${password_at[@]}" "not the phrase"
e2e_click "$dialog" "${accept_at[@]}"
message=$(e2e_find_window "$HUEBOX_PID" "huebox") || e2e_die "no message after Accept with a wrong pass phrase"
e2e_shot "$message"
cp "$SHOT" "$E2E_DIR/branding-refused.png"
e2e_key "$message" Return
message_gone() { [[ -z "$(xdotool search --all --onlyvisible --pid "$HUEBOX_PID" --name '^huebox$' 2>/dev/null)" ]]; }
e2e_wait_until "$E2E_TIMEOUT" message_gone || e2e_fail "the message stayed open"
[[ -e "$branding_file" ]] && e2e_fail "a refused pass phrase wrote $branding_file"

# The right pass phrase in other letter case shows the entry panel.
type_into "${password_at[@]}" "${HUEBOX_BRANDING_PASSPHRASE,,}"
panel_shown() { [[ "$(entry_panel_signature)" != "$hidden_panel" ]]; }
e2e_wait_until "$E2E_TIMEOUT" panel_shown || e2e_die "the entry panel did not appear for the pass phrase"
e2e_pass "the pass phrase, typed in lower case, shows the entry panel"

sales_line="Colours by Meadow & Pike <b>"
link="https://meadow-pike.example/"
type_into "${caption_at[@]}" "$sales_line"
type_into "${url_at[@]}" "$link"
e2e_shot "$dialog"
cp "$SHOT" "$E2E_DIR/branding-filled.png"
e2e_click "$dialog" "${accept_at[@]}"
e2e_wait_until "$E2E_TIMEOUT" brand_gone || e2e_die "Accept did not close the dialog"
expected=$(printf '%s\r\n%s\r\n' "$sales_line" "$link" | od -An -c)
e2e_check_eq "$(od -An -c "$branding_file" 2>&1)" "$expected" "ed~.dlx holds the two lines with CR LF"

e2e_geometry "$main_win"
footer_changed() { e2e_shot "$main_win" && [[ "$(footer_signature "$SHOT")" != "$footer_before" ]]; }
if e2e_wait_until "$E2E_TIMEOUT" footer_changed; then
    e2e_pass "the footer shows the branding at once"
else
    e2e_fail "the footer did not change after branding"
fi
footer_branded=$(footer_signature "$SHOT")
cp "$SHOT" "$E2E_DIR/branded.png"
# The Alt+clicks above pressed and released Alt on its own, which puts the menu bar in keyboard mode
# (as on Windows): there a first Escape only leaves the menu bar. The Close command works either way.
e2e_key "$main_win" alt+c
e2e_expect_exit "$HUEBOX_PID" 0 "Close after branding"
e2e_check_sanitizers "$HUEBOX_ERR"

# The next start shows the same branding.
e2e_open_huebox
footer_again() { e2e_shot "$WIN" && [[ "$(footer_signature "$SHOT")" == "$footer_branded" ]]; }
if e2e_wait_until "$E2E_TIMEOUT" footer_again; then
    e2e_pass "after a restart the footer shows the same branding"
else
    e2e_fail "after a restart the footer is not the branded one"
fi
e2e_key "$WIN" Escape
e2e_expect_exit "$HUEBOX_PID" 0 "Escape after the restart"
e2e_check_sanitizers "$HUEBOX_ERR"
e2e_finish
