-- Record generics from a package, generics computed from earlier generics, string-driven generates.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package core_cfg_pkg is
  type core_cfg_t is record
    data_w   : positive;
    addr_w   : positive;
    use_mult : boolean;
    name     : string(1 to 4);
  end record;
  constant DEFAULT_CFG : core_cfg_t := (data_w => 16, addr_w => 10, use_mult => true, name => "CORE");
  constant SMALL_CFG : core_cfg_t := (8, 6, false, "TINY");
  function bytes(c : core_cfg_t) return positive;
end;
package body core_cfg_pkg is
  function bytes(c : core_cfg_t) return positive is
  begin
    return (c.data_w + 7) / 8;
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_cfg_pkg.all;
entity cfg_core is
  generic (CFG : core_cfg_t := DEFAULT_CFG; MODE : string := "FAST"; LANES : positive := bytes(CFG);
           TOTAL_W : positive := CFG.data_w * 2);
  port (clk : in std_logic; a, b : in unsigned(CFG.data_w - 1 downto 0); y : out unsigned(TOTAL_W - 1 downto 0);
        be : out std_logic_vector(LANES - 1 downto 0));
end;
architecture rtl of cfg_core is
begin
  g_mult : if CFG.use_mult generate
    g_fast : if MODE = "FAST" generate
      y <= a * b;
    end generate;
    g_slow : if MODE /= "FAST" generate
      process (clk)
      begin
        if rising_edge(clk) then
          y <= a * b;
        end if;
      end process;
    end generate;
  end generate;
  g_add : if not CFG.use_mult generate
    y <= resize(a, TOTAL_W) + b;
  end generate;
  be <= (others => '1');
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.core_cfg_pkg.all;
entity soc is
  generic (N_CORES : positive := 2);
  port (clk : in std_logic; d : in unsigned(15 downto 0); y0 : out unsigned(31 downto 0); y1 : out unsigned(15 downto 0));
end;
architecture rtl of soc is
  type cfg_arr_t is array (natural range <>) of core_cfg_t;
  constant CFGS : cfg_arr_t(0 to 1) := (0 => DEFAULT_CFG, 1 => SMALL_CFG);
begin
  c0 : entity work.cfg_core generic map (CFG => CFGS(0), MODE => "SLOW")
    port map (clk => clk, a => d, b => d, y => y0, be => open);
  c1 : entity work.cfg_core generic map (CFG => CFGS(1))
    port map (clk => clk, a => d(7 downto 0), b => d(15 downto 8), y => y1, be => open);
end;
