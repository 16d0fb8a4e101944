#!/usr/bin/env bash
# Runs the suite's pipeline on the example data in examples/.
set -euo pipefail
bin=${1:-build/bin}
echo "The pipeline demo arrives with the programs; built so far:"
ls "$bin" 2>/dev/null || echo "(nothing yet)"
