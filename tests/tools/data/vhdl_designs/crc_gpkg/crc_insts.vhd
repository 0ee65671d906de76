library ieee;
use ieee.std_logic_1164.all;
package crc16_pkg is new work.crc_gpkg generic map (WIDTH => 16, POLY => x"1021");
library ieee;
use ieee.std_logic_1164.all;
package crc8_pkg is new work.crc_gpkg generic map (WIDTH => 8, POLY => x"07", INIT => '0');
