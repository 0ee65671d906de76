-- Four lanes of eight bits.
package lane4x8 is new work.lane_gpkg generic map (LANES => 4, LW => 8);
