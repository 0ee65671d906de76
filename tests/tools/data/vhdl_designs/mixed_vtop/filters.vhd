library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity moving_avg is
  generic (
    WIDTH    : integer := 12;
    TAPS_LOG : natural := 2;
    SIGNED_D : boolean := true;
    NAME     : string := "avg";
    INIT     : std_logic_vector(7 downto 0) := x"00"
  );
  port (
    clk  : in  std_logic;
    din  : in  std_logic_vector(WIDTH - 1 downto 0);
    dout : out std_logic_vector(WIDTH - 1 downto 0);
    tag  : out std_logic_vector(7 downto 0)
  );
end entity;

architecture rtl of moving_avg is
  constant TAPS : positive := 2 ** TAPS_LOG;
  type taps_t is array (0 to TAPS - 1) of signed(WIDTH - 1 downto 0);
  signal line_s : taps_t := (others => (others => '0'));
  signal acc : signed(WIDTH + TAPS_LOG - 1 downto 0) := (others => '0');
begin
  assert NAME'length > 0 report "moving_avg " & NAME & " width " & integer'image(WIDTH) severity note;
  process (clk)
    variable x : signed(WIDTH - 1 downto 0);
  begin
    if rising_edge(clk) then
      if SIGNED_D then
        x := signed(din);
      else
        x := signed('0' & din(WIDTH - 1 downto 1));
      end if;
      line_s <= x & line_s(0 to TAPS - 2);
      acc <= acc + resize(x, acc'length) - resize(line_s(TAPS - 1), acc'length);
    end if;
  end process;
  dout <= std_logic_vector(acc(acc'high downto TAPS_LOG));
  tag <= INIT xor std_logic_vector(to_unsigned(NAME'length, 8));
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity sync2 is
  generic (STAGES : positive := 2; RESET_VAL : std_logic := '0');
  port (clk, rst, d : in std_logic; q : out std_logic);
end entity;

architecture rtl of sync2 is
  signal sr : std_logic_vector(STAGES - 1 downto 0) := (others => RESET_VAL);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      sr <= (others => RESET_VAL);
    elsif rising_edge(clk) then
      sr <= sr(STAGES - 2 downto 0) & d;
    end if;
  end process;
  q <= sr(STAGES - 1);
end architecture;
