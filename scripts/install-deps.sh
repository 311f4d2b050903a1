#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the programs and the tests need; only what is missing.
set -euo pipefail
# fonts-noto-mono comes with many desktops and is fontconfig's first monospace font where it is
# installed, so the tests run where it is; msmtp-mta makes msmtp the system's /usr/sbin/sendmail;
# xvfb gives the tests a real X display to take away from the client.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
    zlib1g-dev libzip-dev libvmime-dev
    fonts-dejavu-core fonts-noto-mono zip unzip sqlite3
    msmtp msmtp-mta python3-aiosmtpd
    poppler-utils xvfb
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
