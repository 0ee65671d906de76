-- Context declarations and packages nested in architectures and processes.
context soc_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context soc_ctx;

context work.soc_ctx;
package regs_pkg is
  constant N_REGS : natural := 8;
  type reg_file_t is array (0 to N_REGS - 1) of unsigned(15 downto 0);
end package;

context work.soc_ctx;
use work.regs_pkg.all;
entity regs_rf is
  port (clk : in std_logic; we : in std_logic; wa, ra : in natural range 0 to N_REGS - 1;
        wd : in unsigned(15 downto 0); rd : out unsigned(15 downto 0));
end;
architecture rtl of regs_rf is
  package local_pkg is
    constant RESET_V : unsigned(15 downto 0) := x"DEAD";
    function bump(u : unsigned) return unsigned;
  end package;
  package body local_pkg is
    function bump(u : unsigned) return unsigned is
    begin
      return u + 1;
    end;
  end package body;
  use local_pkg.all;
  signal rf : reg_file_t := (others => RESET_V);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        rf(wa) <= wd;
      end if;
      rd <= bump(rf(ra));
    end if;
  end process;
end;
