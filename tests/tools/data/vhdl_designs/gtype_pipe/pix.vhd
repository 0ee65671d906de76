library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pix_pkg is
  type pixel_t is record
    r, g, b : unsigned(7 downto 0);
    valid : std_logic;
  end record;
  constant BLACK : pixel_t := (r => x"00", g => x"00", b => x"00", valid => '0');
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pix_pkg.all;

entity pix_delay is
  port (clk, rst : in std_logic; pin : in pixel_t; pout : out pixel_t; cnt_in : in unsigned(3 downto 0);
        cnt_out : out unsigned(3 downto 0); flag_in : in boolean; flag_out : out boolean);
end entity;

architecture rtl of pix_delay is
begin
  u_pix : entity work.pipe_reg generic map (data_t => pixel_t, RESET_VALUE => BLACK, STAGES => 3)
    port map (clk => clk, rst => rst, d => pin, q => pout);
  u_cnt : entity work.pipe_reg generic map (data_t => unsigned(3 downto 0), RESET_VALUE => x"0", STAGES => 2)
    port map (clk, rst, cnt_in, cnt_out);
  u_flag : entity work.pipe_reg generic map (boolean, false) port map (clk, rst, flag_in, flag_out);
end architecture;
