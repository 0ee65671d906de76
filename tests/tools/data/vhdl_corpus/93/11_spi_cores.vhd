-- A peripheral in the style of older open-source cores: records and a component in a package, a
-- master instantiating a shifter, generates of component instances with record generics, and a
-- configuration reaching into generate branches and the master's own architecture.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package spi_pkg is
  constant SPI_MODE0 : std_logic_vector(1 downto 0) := "00";
  type spi_cfg_t is record
    cpol : std_logic;
    cpha : std_logic;
    div  : natural range 1 to 255;
  end record;
  constant SPI_DEFAULT : spi_cfg_t := ('0', '0', 4);
  type reg_file_t is array (natural range <>) of std_logic_vector(7 downto 0);
  function to_slv(n, w : natural) return std_logic_vector;
  function bit_reverse(v : std_logic_vector) return std_logic_vector;
  function count_ones(v : std_logic_vector) return natural;
  component spi_shift
    generic (WIDTH : positive := 8; LSB_FIRST : boolean := false);
    port (clk, rst, en, load : in std_logic;
          d : in std_logic_vector(WIDTH - 1 downto 0);
          sin : in std_logic; sout : out std_logic;
          q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;
end spi_pkg;

package body spi_pkg is
  function to_slv(n, w : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, w));
  end to_slv;

  function bit_reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
    variable j : integer;
  begin
    j := v'high;
    for i in v'low to v'high loop
      r(j) := v(i);
      j := j - 1;
    end loop;
    return r;
  end bit_reverse;

  function count_ones(v : std_logic_vector) return natural is
    variable c : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        c := c + 1;
      end if;
    end loop;
    return c;
  end;
end spi_pkg;

library ieee;
use ieee.std_logic_1164.all;

entity spi_shift is
  generic (WIDTH : positive := 8; LSB_FIRST : boolean := false);
  port (clk, rst, en, load : in std_logic;
        d : in std_logic_vector(WIDTH - 1 downto 0);
        sin : in std_logic; sout : out std_logic;
        q : out std_logic_vector(WIDTH - 1 downto 0));
end spi_shift;

architecture rtl of spi_shift is
  signal sr : std_logic_vector(WIDTH - 1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      sr <= (others => '0');
    elsif clk'event and clk = '1' then
      if load = '1' then
        sr <= d;
      elsif en = '1' then
        if LSB_FIRST then
          sr <= sin & sr(WIDTH - 1 downto 1);
        else
          sr <= sr(WIDTH - 2 downto 0) & sin;
        end if;
      end if;
    end if;
  end process;
  sout <= sr(0) when LSB_FIRST else sr(WIDTH - 1);
  q <= sr;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

entity spi_master is
  generic (N_SLAVES : positive := 2; CFG : spi_cfg_t := SPI_DEFAULT);
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    start : in  std_logic;
    slave : in  integer range 0 to N_SLAVES - 1;
    tx    : in  std_logic_vector(7 downto 0);
    rx    : out std_logic_vector(7 downto 0);
    busy  : out std_logic;
    sclk  : out std_logic;
    mosi  : out std_logic;
    miso  : in  std_logic;
    ss_n  : out std_logic_vector(N_SLAVES - 1 downto 0));
end spi_master;

architecture rtl of spi_master is
  type state_t is (IDLE, XFER, DONE);
  signal state : state_t;
  signal cnt : unsigned(7 downto 0);
  signal bits : integer range 0 to 8;
  signal tick, sclk_i, load, shift_en : std_logic;
  signal q : std_logic_vector(7 downto 0);
begin
  u_sh : spi_shift
    generic map (WIDTH => 8)
    port map (clk => clk, rst => rst, en => shift_en, load => load, d => tx, sin => miso, sout => mosi, q => q);

  tick <= '1' when cnt = to_unsigned(CFG.div - 1, cnt'length) else '0';
  load <= start when state = IDLE else '0';
  shift_en <= tick and sclk_i when CFG.cpha = '0' else tick and not sclk_i;

  process (clk, rst)
  begin
    if rst = '1' then
      state <= IDLE;
      cnt <= (others => '0');
      bits <= 0;
      sclk_i <= CFG.cpol;
      ss_n <= (others => '1');
    elsif rising_edge(clk) then
      case state is
        when IDLE =>
          if start = '1' then
            state <= XFER;
            ss_n <= (others => '1');
            ss_n(slave) <= '0';
            bits <= 0;
          end if;
        when XFER =>
          if tick = '1' then
            cnt <= (others => '0');
            sclk_i <= not sclk_i;
            if sclk_i = '1' then
              if bits = 7 then
                state <= DONE;
              else
                bits <= bits + 1;
              end if;
            end if;
          else
            cnt <= cnt + 1;
          end if;
        when DONE =>
          ss_n <= (others => '1');
          state <= IDLE;
      end case;
    end if;
  end process;
  sclk <= sclk_i;
  busy <= '0' when state = IDLE else '1';
  rx <= bit_reverse(q) when false else q;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.spi_pkg.all;

entity spi_system is
  port (clk, rst : in std_logic; go : in std_logic; miso : in std_logic_vector(1 downto 0);
        sclk, mosi : out std_logic_vector(1 downto 0); regs : out reg_file_t(0 to 1));
end spi_system;

architecture struct of spi_system is
  component spi_master
    generic (N_SLAVES : positive := 2; CFG : spi_cfg_t := SPI_DEFAULT);
    port (clk, rst, start : in std_logic; slave : in integer range 0 to N_SLAVES - 1;
          tx : in std_logic_vector(7 downto 0); rx : out std_logic_vector(7 downto 0);
          busy, sclk, mosi : out std_logic; miso : in std_logic; ss_n : out std_logic_vector(N_SLAVES - 1 downto 0));
  end component;
begin
  g_m : for i in 0 to 1 generate
    signal ss : std_logic_vector(0 downto 0);
  begin
    u_m : spi_master
      generic map (N_SLAVES => 1, CFG => (cpol => '0', cpha => '1', div => 2 + i))
      port map (clk => clk, rst => rst, start => go, slave => 0, tx => to_slv(16#A5# + i, 8),
                rx => regs(i), busy => open, sclk => sclk(i), mosi => mosi(i), miso => miso(i), ss_n => ss);
  end generate g_m;
end struct;

configuration spi_system_cfg of spi_system is
  for struct
    for g_m(0)
      for u_m : spi_master
        use entity work.spi_master(rtl);
        for rtl
          for u_sh : spi_shift
            use entity work.spi_shift(rtl) generic map (WIDTH => 8, LSB_FIRST => true);
          end for;
        end for;
      end for;
    end for;
    for g_m(1)
      for all : spi_master
        use entity work.spi_master(rtl);
      end for;
    end for;
  end for;
end spi_system_cfg;
