# Sourced by the scripts: gives Qt a private per-user runtime directory for
# this run (owner-only, as Qt requires) and removes it when the script ends.
# The machine may have none set, or one that belongs to another session.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/green-runtime-XXXXXX")
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
