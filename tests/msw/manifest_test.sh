#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Reads the manifest out of a Windows program's resources, as the loader finds
# it (type RT_MANIFEST 24, name 1: CREATEPROCESS_MANIFEST_RESOURCE_ID), and
# checks that it declares per-monitor DPI awareness v2 (Windows 10 1703 on),
# the system's DPI before, and the common controls 6 that themes need.
# Usage: manifest_test.sh PROGRAM.exe
set -e
program="$1"
manifest="$(wrestool -x --raw --type=24 --name=1 "$program")"
[ -n "$manifest" ] || { echo "no manifest of name 1 in $program"; wrestool -l --type=24 "$program"; exit 1; }
for wanted in \
    '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, system</dpiAwareness>' \
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>' \
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    printf '%s\n' "$manifest" | grep -qF -- "$wanted" ||
        { echo "the manifest of $program lacks: $wanted"; printf '%s\n' "$manifest"; exit 1; }
done
echo "manifest: per-monitor DPI aware (v2), common controls 6"
