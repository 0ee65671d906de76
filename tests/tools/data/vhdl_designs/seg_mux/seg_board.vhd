library ieee;
use ieee.std_logic_1164.all;

entity seg_board is
  generic (N_DIGITS : positive := 8; COMMON_ANODE : boolean := true);
  port (clk, rst : in std_logic; value : in std_logic_vector(4 * N_DIGITS - 1 downto 0);
        an : out std_logic_vector(N_DIGITS - 1 downto 0); seg : out std_logic_vector(6 downto 0));
end entity;

architecture rtl of seg_board is
  component scan_mux
    generic (DIGITS : integer := 4; REFRESH_BITS : integer := 16; ANODE_LOW : integer := 1);
    port (clk, rst : in std_logic; value : in std_logic_vector(4 * DIGITS - 1 downto 0);
          an : out std_logic_vector(DIGITS - 1 downto 0); nibble : out std_logic_vector(3 downto 0));
  end component;
  function to_int(b : boolean) return integer is
  begin
    if b then
      return 1;
    else
      return 0;
    end if;
  end function;
  signal nib : std_logic_vector(3 downto 0);
begin
  u_scan : scan_mux
    generic map (DIGITS => N_DIGITS, REFRESH_BITS => 14, ANODE_LOW => to_int(COMMON_ANODE))
    port map (clk => clk, rst => rst, value => value, an => an, nibble => nib);
  u_dec : entity work.hex_decode
    generic map (ACTIVE_LOW => COMMON_ANODE)
    port map (nibble => nib, blank => rst, seg => seg);
end architecture;
