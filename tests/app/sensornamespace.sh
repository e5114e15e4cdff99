#!/usr/bin/env bash
# Test helper: emulated sensors in a network namespace of their own, joined to the caller's
# (private) namespace by the veth pair kt0/kts0 on 192.0.2.0/24 (a /8 link: the emulated sensors
# report the netmask 255.0.0.0). As on a factory sensor network, there is no default route: the
# link's own subnet is the only way out. Run as process 1 of a new process namespace, so the
# emulator can tell its network namespace is not the first one:
#   unshare --pid --fork --mount-proc sensornamespace.sh EMULATOR [SENSOR_SPEC]
# SENSOR_SPEC is the emulator's --sensor value (address 192.0.2.11). Prints READY once the sensors
# answer; "stop" on standard input silences them; end of input ends all.
set -euo pipefail
emulator=$1
spec=${2:-address=192.0.2.11,name=E2E-Sensor,serial=E2E0001,mac=00:1a:2b:3c:4d:21,model=MXT-100}
unshare --net -- sleep infinity &
holder=$!
for _ in $(seq 50); do
  [ "$(readlink /proc/$holder/ns/net 2>/dev/null)" != "$(readlink /proc/self/ns/net)" ] && break
  sleep 0.1
done
ip link add kt0 type veth peer name kts0
ip link set kts0 netns "$holder"
ip addr add 192.0.2.1/8 dev kt0
ip link set kt0 up
nsenter -t "$holder" -n sh -c 'ip link set lo up && ip addr add 192.0.2.11/8 dev kts0 && ip link set kts0 up'
nsenter -t "$holder" -n "$emulator" --sensor "$spec" > /dev/null &
sensor=$!
sleep 0.5
echo READY
while read -r line; do
  if [ "$line" = stop ]; then
    kill "$sensor" 2>/dev/null || true
    echo STOPPED
  fi
done
kill "$sensor" "$holder" 2>/dev/null || true
