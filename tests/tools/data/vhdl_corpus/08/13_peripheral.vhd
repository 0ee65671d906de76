-- A small VHDL-2008 peripheral in the style of open-source cores: a generic package of a
-- FIFO depth, a package with records and subprograms and its body, an arbiter using
-- matching case and matching operators, process (all), a component bound by a configuration,
-- numeric_std arithmetic and generates.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package periph_cfg is
  generic (DEPTH_LOG2 : natural := 3);
  constant DEPTH : natural := 2 ** DEPTH_LOG2;
end package;

package periph_cfg8 is new work.periph_cfg generic map (DEPTH_LOG2 => 3);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package periph_pkg is
  type bus_req_t is record
    addr  : unsigned(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
    we    : std_logic;
    valid : std_logic;
  end record;
  type bus_rsp_t is record
    rdata : std_logic_vector(15 downto 0);
    ready : std_logic;
  end record;
  constant BUS_REQ_IDLE : bus_req_t := (addr => (others => '0'), wdata => (others => '0'), we => '0', valid => '0');
  type reg_file_t is array (natural range <>) of std_logic_vector(15 downto 0);
  function onehot_index (v : std_logic_vector) return natural;
  function sat_add (a, b : unsigned; width : positive) return unsigned;
  procedure bump (signal cnt : inout unsigned; constant limit : in natural; variable wrapped : out boolean);
end package;

package body periph_pkg is
  function onehot_index (v : std_logic_vector) return natural is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function sat_add (a, b : unsigned; width : positive) return unsigned is
    variable sum : unsigned(width downto 0);
  begin
    sum := resize(a, width + 1) + resize(b, width + 1);
    if sum(width) = '1' then
      return (width - 1 downto 0 => '1');
    end if;
    return sum(width - 1 downto 0);
  end function;

  procedure bump (signal cnt : inout unsigned; constant limit : in natural; variable wrapped : out boolean) is
  begin
    wrapped := false;
    if cnt = limit then
      cnt <= (cnt'range => '0');
      wrapped := true;
    else
      cnt <= cnt + 1;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity periph_arb is
  generic (N : positive := 4);
  port (
    clk, rst_n : in std_logic;
    req        : in std_logic_vector(N - 1 downto 0);
    grant      : out std_logic_vector(N - 1 downto 0);
    busy       : out std_logic);
end entity;

architecture rtl of periph_arb is
  signal last : natural range 0 to N - 1;
  signal g    : std_logic_vector(N - 1 downto 0);
begin
  process (all)
  begin
    g <= (others => '0');
    for k in 0 to N - 1 loop
      if req((last + 1 + k) mod N) = '1' and g = (g'range => '0') then
        g((last + 1 + k) mod N) <= '1';
      end if;
    end loop;
  end process;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        last <= 0;
      elsif or g then
        for k in g'range loop
          if g(k) then
            last <= k;
          end if;
        end loop;
      end if;
    end if;
  end process;

  grant <= g;
  busy  <= '1' when (req ?/= (req'range => '0')) = '1' else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.periph_pkg.all;
use work.periph_cfg8.all;

entity periph_regs is
  port (
    clk, rst_n : in std_logic;
    req        : in bus_req_t;
    rsp        : out bus_rsp_t;
    irq        : out std_logic;
    mode       : in std_logic_vector(2 downto 0));
end entity;

architecture rtl of periph_regs is
  component periph_arb is
    generic (N : positive := 4);
    port (clk, rst_n : in std_logic; req : in std_logic_vector(N - 1 downto 0);
          grant : out std_logic_vector(N - 1 downto 0); busy : out std_logic);
  end component;
  signal regs    : reg_file_t(0 to DEPTH - 1);
  signal ticks   : unsigned(7 downto 0);
  signal grants  : std_logic_vector(3 downto 0);
  signal pending : std_logic_vector(3 downto 0);
  signal busy    : std_logic;
  signal acc     : unsigned(15 downto 0);
  signal sel     : natural range 0 to DEPTH - 1;
begin
  sel <= to_integer(req.addr(DEPTH_LOG2 - 1 downto 0));

  u_arb : periph_arb
    generic map (N => 4)
    port map (clk => clk, rst_n => rst_n, req => pending, grant => grants, busy => busy);

  write_p : process (clk)
    variable wrapped : boolean;
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        regs  <= (others => (others => '0'));
        ticks <= (others => '0');
        acc   <= (others => '0');
      else
        bump(ticks, 199, wrapped);
        if req.valid = '1' and req.we = '1' then
          regs(sel) <= req.wdata;
        end if;
        case? mode is
          when "1--" => acc <= sat_add(acc, unsigned(regs(sel)), 16);
          when "01-" => acc <= acc - 1;
          when "001" => acc <= shift_left(acc, 1);
          when others => null;
        end case?;
        if wrapped then
          acc <= acc + to_unsigned(onehot_index(grants), acc'length);
        end if;
      end if;
    end if;
  end process;

  pend : for i in pending'range generate
    pending(i) <= regs(i)(0) ?= '1';
  end generate;

  rsp.rdata <= regs(sel) when req.valid = '1' else std_logic_vector(acc);
  rsp.ready <= not busy;
  irq <= '1' when ticks = 0 and acc /= 0 else '0';
end architecture;

configuration periph_regs_cfg of periph_regs is
  for rtl
    for u_arb : periph_arb
      use entity work.periph_arb(rtl);
    end for;
  end for;
end configuration;
