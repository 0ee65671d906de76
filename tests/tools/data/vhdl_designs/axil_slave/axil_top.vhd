library ieee;
use ieee.std_logic_1164.all;
use work.axil_pkg.all;

entity axil_top is
  generic (REGS : positive := 6);
  port (aclk, aresetn : in std_logic; m2s : in axil_m2s; s2m : out axil_s2m; led : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of axil_top is
  signal ctrl : slv32_array(0 to REGS - 1);
begin
  u_regs : entity work.axil_regs
    generic map (N_REGS => REGS, RESET_VALUES => (x"DEADBEEF", x"00000001", x"0000FF00"))
    port map (aclk => aclk, aresetn => aresetn, m2s => m2s, s2m => s2m, regs => ctrl);
  led <= ctrl(0)(7 downto 0) xor ctrl(REGS - 1)(7 downto 0);
end architecture;
