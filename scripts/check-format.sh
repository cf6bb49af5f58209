#!/usr/bin/env bash
# Fails, listing them, when tracked C++ files differ from what clang-format
# makes of them with the repository's .clang-format. Changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
differ=()
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    differ+=("$file")
  fi
done < <(git ls-files -z '*.h' '*.cpp')
if ((${#differ[@]})); then
  echo "check-format: ${#differ[@]} files differ from .clang-format (run: cmake --build <build> --target format):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "check-format: every file matches .clang-format"
